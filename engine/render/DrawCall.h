#pragma once

#include <span>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// One call a headless frame received, kept so tests can see what would have been drawn.
struct DrawCall {
    enum class EKind {
        FillRect,
        DrawRect,
        FillCircle,
        DrawCircle,
        FillPolygon,
        DrawLine,
        DrawText,
        SetClip,
        ClearClip
    };

    EKind kind = EKind::FillRect;
    Rect rect;  // rectangles, the text box and the clip
    // The polygon's points, the line's two ends, the circle's centre. They stay in the recorder's store
    // of the frame: valid while the recorder keeps the frame (until the second frame after it begins);
    // a copy of the call kept longer must copy them.
    std::span<const Vec2> points;
    float radius = 0;     // circles
    float thickness = 0;  // outlines and lines
    Color color;          // text: the style's colour
    std::string text;
    TextStyle style;
};

}  // namespace engine
