#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/tween/TweenHandle.h"
#include "framework/UI/BaseUIView.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace Quillfen {

class PopupAnimator;

// Base of every popup: an opening and a closing animation, the UI's input lock held while they play,
// and one-shot callbacks for the end of the opening and for the close.
//
// Two ways to animate, chosen on the template. The animator path pops the animator's panel in (input
// stays open, so buttons can be pressed while it grows) and waits real time for it. The tween path
// slides _tweenRectTf in from above on real time while the view fades in on game time, with input
// locked until the slide ends. Either way a popup keeps opening and closing while the game is paused.
//
// Subclasses that override OnOpen or OnDisable call the base first.
class BasePopup : public Oxbrace::BaseUIView {
public:
    static constexpr float ANIMATOR_OPEN_SECONDS = 0.75f;
    static constexpr float ANIMATOR_CLOSE_SECONDS = 0.25f;
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float SLIDE_FROM_Y = 1920;

    // Plays the closing animation, then closes through the view manager and runs the closed callback.
    // While the popup is already closing, or not open at all, it does nothing.
    void CloseSelf(bool destroy) override;
    void OnOpen() override;

    bool IsOpening() const { return _phase == EPhase::Opening; }
    bool IsClosing() const override { return _phase == EPhase::Closing; }

    // The card of a popup's template: over a backdrop that takes every press around it, the card that
    // pops in through the popup's animator, or slides in from above when `useAnimator` is false. The
    // returned image is the card's edge; its child "face" is the surface the content sits on.
    static engine::Image& BuildCard(BasePopup& view, engine::GameObject& root, engine::Vec2 size,
                                    engine::Vec2 position = {}, bool useAnimator = true);

protected:
    // Each runs once and is then cleared; one stored while it runs is kept for the next time.
    std::function<void()> _openedCallback;
    std::function<void()> _closedCallback;

    // A popup taken off screen by other means while it animates (the view manager closing every popup
    // for a menu, a parent switched off) lets go of its input lock here; a close it had begun counts
    // as done, so its closed callback still runs.
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool _useAnimator = true;
    engine::Ref<PopupAnimator> _animator;
    engine::Ref<engine::RectTransform> _tweenRectTf;

    enum class EPhase { Closed, Opening, Open, Closing };

    void FinishOpening();
    void FinishClosing(bool destroy);
    void StopTweens();
    void Lock();
    void Unlock();
    void ReleaseLocks();
    bool IsListedOpen() const;
    static void RunOnce(std::function<void()>& callback);

    EPhase _phase = EPhase::Closed;
    int _heldLocks = 0;
    engine::TweenHandle _fadeTween;
    engine::TweenHandle _moveTween;  // the slide, or the animator path's real-time wait
};

}  // namespace Quillfen
