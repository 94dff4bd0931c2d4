/*
 * Measures a press from pointer down to pointer up and raises a swipe or a tap according to the
 * distance. Both points are flipped to y-up before they are subtracted, so a drag toward the top
 * of the screen has a positive y. The results stay in fields, which the getters read and a direct
 * call to Swipe raises again.
 */
#include "framework/UtilsComponent/SwipeZone.h"

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/PointerEventData.h"
#include "framework/Helper/MathUtils.h"

namespace Oxbrace {

engine::Vec2 SwipeZone::YUp(engine::Vec2 screenPixels) {
    return {screenPixels.x, static_cast<float>(engine::Screen::Height()) - screenPixels.y};
}

void SwipeZone::OnPointerDown(engine::PointerEventData& eventData) {
    _firstTouchPosition = YUp(eventData.position);
}

void SwipeZone::OnPointerUp(engine::PointerEventData& eventData) {
    const int64_t frame = engine::Time::FrameCount();
    // Only the first release in a frame is handled, so several fingers lifted together are judged
    // once.
    if (_lastPointerUpAt == frame) return;
    _destination = YUp(eventData.position);
    _deltaSwipe = _destination - _firstTouchPosition;
    _length = _deltaSwipe.Length();
    if (_length > _minimalSwipeLength) {
        _angle = MathUtils::AngleBetween2D(_deltaSwipe, {1, 0});
        _swipeDirection = AngleToSwipeDirection(_angle);
        Swipe();
    }
    // Tested apart from the swipe: with 50 and 10 the two cannot both hold, but a minimal swipe
    // length set below the press limit lets one release raise both.
    if (_length < _maximumPressLength) Press();
    _lastPointerUpAt = frame;
}

void SwipeZone::Swipe() {
    OnZoneSwiped.Invoke(_swipeDirection);
}

void SwipeZone::Press() {
    OnZonePressed.Invoke();
}

SwipeZone::ESwipeDirection SwipeZone::AngleToSwipeDirection(float angle) {
    // Right wraps around zero, so it needs two tests; each quarter includes its lower bound,
    // making 45 Up and 315 Right.
    if (angle < 45 || angle >= 315) return ESwipeDirection::Right;
    if (angle >= 45 && angle < 135) return ESwipeDirection::Up;
    if (angle >= 135 && angle < 225) return ESwipeDirection::Left;
    if (angle >= 225 && angle < 315) return ESwipeDirection::Down;
    return ESwipeDirection::None;
}

}  // namespace Oxbrace
