#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vec.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Oxbrace {

// Tells taps from swipes on a UI element. A release farther than _minimalSwipeLength pixels from the
// press is a swipe in one of four directions; one nearer than _maximumPressLength is a tap; anything
// between raises nothing. Positions are kept in screen pixels with y pointing up.
class SwipeZone : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler {
public:
    enum class ESwipeDirection : int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

    float _minimalSwipeLength = 50;
    float _maximumPressLength = 10;

    engine::Event<> OnZonePressed;
    engine::Event<ESwipeDirection> OnZoneSwiped;

    // Raises OnZoneSwiped with the direction of the last swipe.
    void Swipe();
    void Press();
    // Degrees counter-clockwise from +x; NaN gives None.
    static ESwipeDirection AngleToSwipeDirection(float angle);

    ESwipeDirection SwipeDirection() const { return _swipeDirection; }
    float Angle() const { return _angle; }
    float Length() const { return _length; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    static engine::Vec2 YUp(engine::Vec2 screenPixels);

    engine::Vec2 _firstTouchPosition;
    engine::Vec2 _destination;
    engine::Vec2 _deltaSwipe;
    float _length = 0;
    float _angle = 0;
    ESwipeDirection _swipeDirection = ESwipeDirection::None;
    int64_t _lastPointerUpAt = -1;  // no frame yet
};

}  // namespace Oxbrace
