/*
 * Runs a timed offer bubble that carries a unit above a slot. SetData ties the unit, slot and
 * bubble together and starts two tweens, an endless bob and a countdown. When the countdown
 * completes, the offer ends through the manager or the bubble returns to its pool. OnDisable
 * undoes what SetData set up, so the bubble can be used again.
 */
#include "game/Offer/BubbleOfferButton.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/EEase.h"
#include "engine/tween/ELoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Offer/UnitBubbleOfferManager.h"

namespace Quillfen {

void BubbleOfferButton::SetData(BaseUnit& unit, Quillfen::Slot& slot) {
    _unit = &unit;
    _slot = &slot;
    slot.HasBubbleOffer = true;
    engine::Transform& container = _unitContainer ? *_unitContainer : transform();
    unit.transform().SetParent(&container, false);
    unit.transform().SetLocalPosition({0, 0, 0});
    // Must come before StartAnimations, which takes the bubble's current position as the base of
    // the bob.
    transform().SetPosition(slot.transform().Position());
    ShowTime(OFFER_TIME);
    StartAnimations();
}

void BubbleOfferButton::ShowTime(float seconds) {
    // The cast drops the fraction, so 4.9 seconds left reads "4" and the whole last second reads
    // "0".
    if (_timeText) _timeText->text = std::to_string(static_cast<int>(seconds));
}

// The bobbing target is worked out from the world position but applied locally: the pool's holder
// stands at the world origin.
void BubbleOfferButton::StartAnimations() {
    // Ends tweens left from an earlier offer, so two countdowns never run on one bubble.
    StopAnimations();
    engine::Vec3 top = transform().Position();
    top.y += BOB_HEIGHT;
    _bubbleTween = engine::TransformTweens::DOLocalMove(transform(), top, BOB_SECONDS)
                       .SetEase(engine::EEase::Linear)
                       .SetLoops(-1, engine::ELoopType::Yoyo)
                       .SetLink(gameObject());
    engine::Ref<BubbleOfferButton> self(this);
    // Going from OFFER_TIME to 0 over OFFER_TIME seconds with linear easing makes the tweened
    // value equal the seconds left.
    _timeTextTween = engine::Tweens::Float(OFFER_TIME, 0, OFFER_TIME,
                                           [self](float value) {
                                               if (self) self->ShowTime(value);
                                           })
                         .SetEase(engine::EEase::Linear)
                         .SetLink(gameObject())
                         .OnComplete([self] {
                             if (self) self->EndOwnOffer();
                         });
}

// Through the manager, so its list forgets the bubble; a bubble the manager does not list goes home alone.
void BubbleOfferButton::EndOwnOffer() {
    UnitBubbleOfferManager& offers = *UnitBubbleOfferManager::I();
    if (_slot && offers.HasOffer(*_slot))
        offers.EndOffer(*_slot);
    else if (gameObject().ActiveSelf())
        ReturnToPool();
}

void BubbleOfferButton::StopAnimations() {
    _bubbleTween.Kill();
    _timeTextTween.Kill();
}

// Cleanup sits here so that it runs however the bubble gets disabled, not just when time runs out.
// Both references may already be empty, hence the null checks, and clearing them keeps a second
// call from returning the same unit twice.
void BubbleOfferButton::OnDisable() {
    StopAnimations();
    if (BaseUnit* unit = _unit.Get()) unit->ReturnToPool();
    _unit = nullptr;
    if (Quillfen::Slot* slot = _slot.Get()) slot->HasBubbleOffer = false;
    _slot = nullptr;
}

}  // namespace Quillfen
