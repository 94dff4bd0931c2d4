#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec.h"

namespace engine {

// Whether a drawing that reaches no further than `bounds` (screen pixels) lands wholly off a screen of
// `screen` pixels: past its edges by more than a back-end rounds a drawing's edges out. Such a drawing
// shows nothing, so the world's renderers leave it out (a battle past the view draws thousands of them a
// frame). A bound that is not a number lands on the screen.
inline bool OffScreen(const Rect& bounds, Vec2 screen) {
    constexpr float MARGIN = 4;
    return bounds.x + bounds.width < -MARGIN || bounds.y + bounds.height < -MARGIN ||
           bounds.x > screen.x + MARGIN || bounds.y > screen.y + MARGIN;
}

}  // namespace engine
