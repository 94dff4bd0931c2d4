#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class RectTransform;
}

namespace Quillfen {

// The trip of a flying offer across the home screen, on game time: from one side to the other with a
// bob, frozen while its popup is open and resumed where it stopped.
class FlyOfferFlight {
public:
    static constexpr float FLIGHT_SECONDS = 8;

    void Play(engine::RectTransform& target, engine::Vec2 from, engine::Vec2 to, std::function<void()> onEnd);
    void SetSpeed(float speed);  // 0 freezes, 1 flies
    void Stop();
    bool IsFlying() const { return _tween.IsActive(); }

private:
    engine::TweenHandle _tween;
};

}  // namespace Quillfen
