/*
 * Follows one press through the pointer events: down starts the hold, exit and enter switch the
 * scale while it lasts, and up or disable ends it.
 */
#include "framework/UtilsComponent/HoldToScaleButton.h"

namespace Oxbrace {

void HoldToScaleButton::Awake() {
    if (!_scaleTarget) _scaleTarget = &transform();
    // Read once here, so a release returns the target to the scale it had on waking.
    _baseScale = _scaleTarget->LocalScale();
    _button = GetComponent<engine::Button>();
}

void HoldToScaleButton::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    _onHold = _button && _button->IsInteractable();
    if (_onHold) ApplyScale(_scaleValue);
}

void HoldToScaleButton::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    Release();
}

void HoldToScaleButton::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
    if (_onHold) ApplyScale(_scaleValue);
}

void HoldToScaleButton::OnPointerExit(engine::PointerEventData& /*eventData*/) {
    // The hold itself goes on outside, so moving back in grows the target again without a new
    // press.
    if (_onHold) ApplyScale(_baseScale);
}

void HoldToScaleButton::OnDisable() {
    Release();
}

void HoldToScaleButton::Release() {
    _onHold = false;
    ApplyScale(_baseScale);
}

void HoldToScaleButton::ApplyScale(engine::Vec3 scale) {
    if (_scaleTarget) _scaleTarget->SetLocalScale(scale);
}

}  // namespace Oxbrace
