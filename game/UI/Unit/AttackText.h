#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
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
    void OnDestroy() override;

private:
    // Counts game time but, unlike a routine, keeps counting while the text's unit is switched off
    // (a unit back in its pool takes its texts along), so every text does come home.
    engine::TweenHandle _lifetime;
};

}  // namespace Quillfen
