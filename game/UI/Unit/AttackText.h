#pragma once

#include "engine/core/Ref.h"
#include "framework/Pool/PooledObject.h"

namespace engine {
class Transform;
class GameObject;
class TextRenderer;
}  // namespace engine

namespace Quillfen {

// The damage a unit just took, written over it for one second of game time and then returned to its
// pool. White over the player's units, red over the enemy's. Any motion comes from its template.
class AttackText : public Oxbrace::PooledObject {
public:
    static constexpr float LIFETIME = 1;

    void Init(bool isPlayer, int damage);

    // The pooled template "Units/AttackText", drawn in the world over the units.
    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Update() override;
    // A unit going back to its pool takes its texts along: they go home then instead of waiting.
    void OnDisable() override;

private:
    engine::Ref<engine::TextRenderer> _text;

    float _lifeLeft = 0;  // seconds of game time
};

}  // namespace Quillfen
