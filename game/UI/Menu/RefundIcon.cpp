/*
 * Tracks whether the pointer is over the sell icon, in a static flag that a drop can read without
 * holding the icon, and tints the icon red while a picked unit hovers.
 */
#include "game/UI/Menu/RefundIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/PlayerController.h"

namespace Quillfen {

RefundIcon::RefundIcon(engine::Image* image) : _image(image) {}

void RefundIcon::OnEnable() {
    _isPointerOver = false;
    _exitFrame = -1;
    _enabled = this;
    Redraw();
}

bool RefundIcon::IsDropOnTarget() {
    if (_isPointerOver) return true;
    const RefundIcon* icon = _enabled.Get();
    if (!icon || !icon->gameObject().ActiveInHierarchy()) return false;
    const auto* rect = icon->gameObject().GetComponent<engine::RectTransform>();
    return rect && rect->ContainsScreenPoint(engine::Input::PointerPosition());
}

void RefundIcon::OnDisable() {
    // If another icon was enabled in the meantime, it stays registered.
    if (_enabled.Get() == this) _enabled = nullptr;
    _isPointerOver = false;
    _exitFrame = -1;
}

void RefundIcon::OnPointerEnter(engine::PointerEventData&) {
    _isPointerOver = true;
    _exitFrame = -1;
    Redraw();
}

void RefundIcon::OnPointerExit(engine::PointerEventData&) {
    _exitFrame = engine::Time::FrameCount();
}

void RefundIcon::Update() {
    // An exit in frame 100 clears the flag at the first Update of a later frame; an enter before
    // then sets _exitFrame back to -1 and cancels it.
    if (_exitFrame >= 0 && engine::Time::FrameCount() > _exitFrame) {
        _exitFrame = -1;
        _isPointerOver = false;
    }
    Redraw();  // the held unit changes without telling the icon
}

void RefundIcon::Redraw() {
    if (!_image) return;
    bool hot = _isPointerOver && PlayerController::I()->PickedUnit();
    _image->color = hot ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
}

}  // namespace Quillfen
