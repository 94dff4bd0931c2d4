#pragma once

#include "engine/core/Ref.h"
#include "framework/Pool/PooledObject.h"

namespace engine {
class TextRenderer;
}

namespace Quillfen {

// The damage a unit just took, written over it for one second of game time and then returned to its
// pool. White over the player's units, red over the enemy's. Any motion comes from its template.
class AttackText : public Oxbrace::PooledObject {
public:
    static constexpr float LIFETIME = 1;

    engine::Ref<engine::TextRenderer> _text;

    void Init(bool isPlayer, int damage);

protected:
    void Update() override;
    // A unit going back to its pool takes its texts along: they go home then instead of waiting.
    void OnDisable() override;

private:
    float _lifeLeft = 0;  // seconds of game time
};

}  // namespace Quillfen
