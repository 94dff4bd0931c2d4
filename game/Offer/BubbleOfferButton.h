#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "framework/Pool/PooledObject.h"

namespace engine {
class GameObject;
class TextRenderer;
class Transform;
}  // namespace engine

namespace Quillfen {

class BaseUnit;
class Slot;

// A bubble over an empty cell holding a unit the player may have for a rewarded ad. It counts down
// OFFER_TIME seconds of game time and then ends its offer. Back in its pool it gives its unit back to
// the unit's pool and frees the cell.
class BubbleOfferButton : public Oxbrace::PooledObject {
public:
    static constexpr float OFFER_TIME = 5;
    static constexpr float BOB_HEIGHT = 0.3f;
    static constexpr float BOB_SECONDS = 2.5f;

    BaseUnit* Unit() const { return _unit.Get(); }
    Quillfen::Slot* Slot() const { return _slot.Get(); }

    void SetData(BaseUnit& unit, Quillfen::Slot& slot);

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void OnDisable() override;

private:
    // --- set in the template
    engine::Ref<engine::Transform> _unitContainer;
    engine::Ref<engine::TextRenderer> _timeText;

    void StartAnimations();
    void StopAnimations();
    void EndOwnOffer();
    void ShowTime(float seconds);

    engine::Ref<BaseUnit> _unit;
    engine::Ref<Quillfen::Slot> _slot;
    engine::TweenHandle _bubbleTween;
    engine::TweenHandle _timeTextTween;
};

}  // namespace Quillfen
