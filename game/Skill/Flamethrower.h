#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"

namespace engine {
class Transform;
}

namespace Quillfen {

// One column of flame. Its box collider only gives the flame's area: the burn is one overlap query of
// the enemy units' layers, so a dead unit (its collider off) is never found.
class Flamethrower : public engine::Component {
public:
    static constexpr int MAX_HITS = 10;

    // Every enemy unit inside the area takes the power.
    void Damage(int power);

    // The burn of the `index`-th column, under the skill's `logic` over the enemy board.
    static Flamethrower& Build(engine::Transform& logic, int index);

private:
    // --- set in the template
    engine::Ref<engine::BoxCollider2D> _collider;

    std::array<engine::Collider2D*, MAX_HITS> _hitColliders{};
};

}  // namespace Quillfen
