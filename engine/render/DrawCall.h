#pragma once

#include <string>
#include <vector>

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
    Rect rect;                 // rectangles, the text box and the clip
    std::vector<Vec2> points;  // polygon points, the line's two ends, the circle's centre
    float radius = 0;          // circles
    float thickness = 0;       // outlines and lines
    Color color;               // text: the style's colour
    std::string text;
    TextStyle style;
};

}  // namespace engine
