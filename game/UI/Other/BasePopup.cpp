#include "game/UI/Other/BasePopup.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIManager.h"
#include "game/UI/Other/PopupAnimator.h"

namespace Quillfen {

using Oxbrace::UIManager;

void BasePopup::OnOpen() {
    Oxbrace::BaseUIView::OnOpen();
    // A cached popup may come back while an earlier cycle was cut short; start clean.
    StopTweens();
    ReleaseLocks();
    _phase = EPhase::Opening;

    if (_useAnimator) {
        if (_animator)
            _animator->transform().SetLocalScale(engine::Vec3{0, 0, 0});
        else
            engine::Debug::LogError("BasePopup '" + Identifier +
                                    "': _useAnimator is set but _animator is missing");
        _moveTween = engine::Tweens::DelayedCall(
                         ANIMATOR_OPEN_SECONDS, [this] { FinishOpening(); }, true)
                         .SetLink(gameObject());
        return;
    }

    Lock();
    engine::CanvasGroup& group = CanvasGroup();
    group.alpha = 0;
    _fadeTween =
        engine::UITweens::DOFade(group, 1, FADE_SECONDS).SetEase(engine::EEase::OutCubic).SetUpdate(false);
    if (!_tweenRectTf) {
        engine::Debug::LogError("BasePopup '" + Identifier + "': the tween path needs _tweenRectTf");
        FinishOpening();
        return;
    }
    _tweenRectTf->SetAnchoredPosition({0, SLIDE_FROM_Y});
    _moveTween = engine::UITweens::DOAnchorPos(*_tweenRectTf, {0, 0}, SLIDE_SECONDS)
                     .SetEase(engine::EEase::OutCubic)
                     .SetUpdate(true)
                     .OnComplete([this] { FinishOpening(); });
}

void BasePopup::FinishOpening() {
    if (_phase != EPhase::Opening) return;
    // The fade counts game time and stands still while the game is paused; once the panel is in
    // place the popup is shown whole rather than left see-through.
    _fadeTween.Complete();
    ReleaseLocks();
    _phase = EPhase::Open;
    // Runs last, with the phase already Open and the locks returned, so a callback that calls
    // CloseSelf starts an ordinary close.
    RunOnce(_openedCallback);
}

void BasePopup::CloseSelf(bool destroy) {
    if (_phase == EPhase::Closing) return;
    if (_phase == EPhase::Closed && !IsListedOpen()) return;

    Lock();
    if (_phase == EPhase::Opening) {
        // The opening never finishes, so its callback must not turn up on some later opening.
        _openedCallback = nullptr;
    }
    StopTweens();  // a cut-short opening's lock is given back with the close's own when it finishes
    _phase = EPhase::Closing;

    if (_useAnimator) {
        if (_animator) _animator->Play(PopupAnimator::CLOSE_STATE);
        _moveTween = engine::Tweens::DelayedCall(
                         ANIMATOR_CLOSE_SECONDS, [this, destroy] { FinishClosing(destroy); }, true)
                         .SetLink(gameObject());
        return;
    }

    _fadeTween = engine::UITweens::DOFade(CanvasGroup(), 0, FADE_SECONDS)
                     .SetEase(engine::EEase::OutCubic)
                     .SetUpdate(false);
    if (!_tweenRectTf) {
        FinishClosing(destroy);
        return;
    }
    _moveTween = engine::UITweens::DOAnchorPos(*_tweenRectTf, {0, SLIDE_FROM_Y}, SLIDE_SECONDS)
                     .SetEase(engine::EEase::OutCubic)
                     .SetUpdate(true)
                     .OnComplete([this, destroy] { FinishClosing(destroy); });
}

void BasePopup::FinishClosing(bool destroy) {
    if (_phase != EPhase::Closing) return;
    _fadeTween.Kill();
    _phase = EPhase::Closed;
    ReleaseLocks();
    UIManager::I()->Close(*this, destroy);
    RunOnce(_closedCallback);
}

void BasePopup::OnDisable() {
    Oxbrace::BaseUIView::OnDisable();
    const EPhase was = _phase;
    _phase = EPhase::Closed;
    if (was != EPhase::Opening && was != EPhase::Closing) return;
    StopTweens();
    ReleaseLocks();
    if (was == EPhase::Opening)
        _openedCallback = nullptr;
    else if (!gameObject().IsPendingDestroy())
        RunOnce(_closedCallback);
}

void BasePopup::OnDestroy() {
    StopTweens();
    ReleaseLocks();
    Oxbrace::BaseUIView::OnDestroy();
}

void BasePopup::StopTweens() {
    _fadeTween.Kill();
    _moveTween.Kill();
}

void BasePopup::Lock() {
    UIManager::I()->DisableInteract(this);
    ++_heldLocks;
}

void BasePopup::Unlock() {
    if (_heldLocks == 0) return;
    // The count drops even when the manager is gone, so the loop in ReleaseLocks ends.
    --_heldLocks;
    // Locks are also released while tearing down, when the view manager may be gone already.
    if (UIManager::IsSingletonAlive()) UIManager::I()->EnableInteract(this, false);
}

void BasePopup::ReleaseLocks() {
    while (_heldLocks > 0) Unlock();
}

bool BasePopup::IsListedOpen() const {
    auto views = UIManager::I()->GetOpenedViewsInLayer(UILayer());
    return std::find(views.begin(), views.end(), this) != views.end();
}

void BasePopup::RunOnce(std::function<void()>& callback) {
    auto run = std::move(callback);
    // A moved-from std::function has no specified content, so the member is emptied explicitly
    // before the call.
    callback = nullptr;
    if (run) run();
}

}  // namespace Quillfen
