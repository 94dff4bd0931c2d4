/*
 * Turns a screen size into a canvas scale by the chosen match mode, and has the canvas lay itself
 * out when the scaler is enabled.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(Vec2 screenSize) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
        return 1;
    float byWidth = screenSize.x / referenceResolution.x;
    float byHeight = screenSize.y / referenceResolution.y;
    switch (screenMatchMode) {
        case EScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case EScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case EScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Ratios of 0.5 and 2 blended evenly give 1, so halving and doubling cancel out; a plain
    // average would give 1.25.
    return std::exp2(std::log2(byWidth) * (1 - t) + std::log2(byHeight) * t);
}

void CanvasScaler::OnEnable() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->LayOut();
}

}  // namespace engine
