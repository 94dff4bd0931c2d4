#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"

namespace Quillfen {

// One column of flame. Its box collider only gives the flame's area: the burn is one overlap query of
// the enemy units' layers, so a dead unit (its collider off) is never found.
class Flamethrower : public engine::Component {
public:
    static constexpr int MAX_HITS = 10;

    // --- set in the template
    engine::Ref<engine::BoxCollider2D> _collider;

    // Every enemy unit inside the area takes the power.
    void Damage(int power);

private:
    std::array<engine::Collider2D*, MAX_HITS> _hitColliders{};
};

}  // namespace Quillfen
