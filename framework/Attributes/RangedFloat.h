#pragma once

namespace Oxbrace {

// A pair of bounds edited together.
struct RangedFloat {
    RangedFloat(float minValue, float maxValue) : min(minValue), max(maxValue) {}

    float min;
    float max;
};

}  // namespace Oxbrace
