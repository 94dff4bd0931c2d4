#pragma once

#include <string_view>

#include "engine/tween/EEase.h"

namespace engine {

// Easing curves: progress 0..1 in, eased progress out. Every curve gives exactly 0 at 0 and exactly
// 1 at 1, so a finished tween lands on its end value; back and elastic curves overshoot in between.
class Ease {
public:
    static float Evaluate(EEase ease, float t);
    static std::string_view Name(EEase ease);
};

}  // namespace engine
