/*
 * Scales a popup's panel up from zero whenever the component is enabled and down to zero on
 * request, keeping one tween at a time in `_tween`; disabling kills that tween and clears the
 * state.
 */
#include "game/UI/Other/PopupAnimator.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Quillfen {

void PopupAnimator::Play(const std::string& state) {
    engine::Transform& panel = transform();
    if (state == OPEN_STATE) {
        _tween.Kill();
        panel.SetLocalScale(engine::Vec3{0, 0, 0});
        _tween = engine::TransformTweens::DOScale(panel, 1, OPEN_SECONDS)
                     .SetEase(engine::EEase::OutBack)
                     .SetUpdate(true);
    } else if (state == CLOSE_STATE) {
        // Unlike opening, closing sets no start scale, so a panel closed halfway through its
        // pop-in shrinks from the size it has reached.
        _tween.Kill();
        _tween = engine::TransformTweens::DOScale(panel, 0, CLOSE_SECONDS)
                     .SetEase(engine::EEase::InBack)
                     .SetUpdate(true);
    } else {
        // Thrown before anything changes: the running tween and `_state` stay as they were.
        throw std::invalid_argument("PopupAnimator on '" + gameObject().Path() + "': no state '" + state +
                                    "'");
    }
    _state = state;
}

void PopupAnimator::OnEnable() {
    Play(OPEN_STATE);
}

void PopupAnimator::OnDisable() {
    _tween.Kill();
    _state.clear();
}

}  // namespace Quillfen
