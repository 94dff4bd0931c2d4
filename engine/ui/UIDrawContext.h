#pragma once

#include <optional>

#include "engine/math/Rect.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// What a UI element is drawn with: the backend and where the element's rectangle lands, worked out
// once by the walk over the canvas tree.
struct UIDrawContext {
    IRenderBackend* backend = nullptr;
    Rect screenRect;  // the element's rectangle, screen pixels (its bounds when turned)
    // How far the element is turned, in radians in screen coordinates (y down, so a positive angle
    // turns clockwise as seen), and the size of its own unturned rectangle in pixels, centred on
    // screenRect's centre. Images draw their shape turned; other graphics draw screenRect.
    float rotation = 0;
    Vec2 turnedSize;
    float pixelsPerUnit = 1;   // canvas units to screen pixels
    float alpha = 1;           // the canvas groups above, multiplied
    std::optional<Rect> clip;  // the clip in force; graphics that clip further put this one back
};

}  // namespace engine
