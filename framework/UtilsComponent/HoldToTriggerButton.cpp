/*
 * Adds up held time in Update between pointer down and pointer up, and invokes the button's
 * onClick when a full interval has built up.
 */
#include "framework/UtilsComponent/HoldToTriggerButton.h"

#include "engine/core/Time.h"

namespace Oxbrace {

void HoldToTriggerButton::Awake() {
    _button = GetComponent<engine::Button>();
}

void HoldToTriggerButton::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    _holdingTime = 0;
    _onHold = _button && _button->IsInteractable();
    _pressFrame = engine::Time::FrameCount();
}

void HoldToTriggerButton::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    _onHold = false;
}

void HoldToTriggerButton::Update() {
    // A button that stops being interactable during a hold pauses the count; the hold and the time
    // so far are kept.
    if (!_onHold || !_button || !_button->IsInteractable()) return;
    if (engine::Time::FrameCount() == _pressFrame) return;
    _holdingTime += engine::Time::DeltaTime();
    if (_holdingTime < _holdDuration) return;
    // Subtracting instead of zeroing keeps the overshoot: at 0.16 s with a 0.15 s interval, 0.01 s
    // counts toward the next click.
    _holdingTime -= _holdDuration;
    _button->onClick.Invoke();
}

}  // namespace Oxbrace
