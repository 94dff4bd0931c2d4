/*
 * Pointer callbacks record two flags, held and inside, and the visual state is worked out from
 * them whenever it is asked for. Each callback tints at once; LateUpdate tints again, which picks
 * up changes that send no event, such as a canvas group being locked or a colour being edited.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(transform());
}

Button::EState Button::State() const {
    // The order of the tests is the priority: a locked button looks disabled even while held.
    if (!IsInteractable()) return EState::Disabled;
    // A held press that slides off falls through to Normal, and looks pressed again if the pointer
    // returns.
    if (_pointerDown && _pointerInside) return EState::Pressed;
    if (_pointerInside) return EState::Highlighted;
    return EState::Normal;
}

Graphic* Button::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Button::ApplyTint() {
    Graphic* target = Target();
    if (!target) return;
    switch (State()) {
        case EState::Normal:
            target->SetTint(normalColor);
            break;
        case EState::Highlighted:
            target->SetTint(highlightedColor);
            break;
        case EState::Pressed:
            target->SetTint(pressedColor);
            break;
        case EState::Disabled:
            target->SetTint(disabledColor);
            break;
    }
}

void Button::OnPointerDown(PointerEventData&) {
    _pointerDown = true;
    ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) {
    _pointerDown = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData&) {
    // Asked again here because the button may have been locked since the press began.
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    ApplyTint();
}

void Button::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    ApplyTint();
}

void Button::OnEnable() {
    ApplyTint();
}

void Button::OnDisable() {
    // A button hidden mid-press must not come back looking pressed.
    _pointerDown = _pointerInside = false;
    if (Graphic* target = Target()) target->SetTint(Color::White());
}

void Button::LateUpdate() {
    ApplyTint();
}

}  // namespace engine
