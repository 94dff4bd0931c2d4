/*
 * Moves a target along a straight line with a sine bob on top, keeping one tween that can be
 * paused, resumed or killed.
 */
#include "game/UI/Offer/FlyOfferFlight.h"

#include <cmath>

#include "engine/tween/EEase.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Quillfen {

void FlyOfferFlight::Play(engine::RectTransform& target, engine::Vec2 from, engine::Vec2 to,
                          std::function<void()> onEnd) {
    Stop();
    engine::Ref<engine::RectTransform> rect(&target);
    target.SetAnchoredPosition(from);
    _tween = engine::Tweens::Float(0, 1, FLIGHT_SECONDS,
                                   [rect, from, to](float t) {
                                       if (!rect) return;
                                       engine::Vec2 at = from + (to - from) * t;
                                       // Two full waves, 60 units high and back to zero at both
                                       // ends. From (-700, 350) to (700, 350), one second in t is
                                       // 0.125, so x is -525 and y is 350 + 60 = 410.
                                       at.y += std::sin(t * 6.2831853f * 2) * 60;
                                       rect->SetAnchoredPosition(at);
                                   })
                 .SetEase(engine::EEase::Linear)
                 .SetLink(target.gameObject())
                 .OnComplete(std::move(onEnd));
}

void FlyOfferFlight::SetSpeed(float speed) {
    // Not a rate: 0.5 flies as fast as 1.
    if (speed <= 0)
        _tween.Pause();
    else
        _tween.Play();
}

void FlyOfferFlight::Stop() {
    _tween.Kill();
}

}  // namespace Quillfen
