#pragma once

#include <optional>

#include "engine/math/Rect.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// What a UI element is drawn with: the backend and where the element's rectangle lands, worked out
// once by the walk over the canvas tree.
struct UIDrawContext {
    IRenderBackend* backend = nullptr;
    Rect screenRect;              // the element's rectangle, screen pixels
    float pixelsPerUnit = 1;      // canvas units to screen pixels
    float alpha = 1;              // the canvas groups above, multiplied
    std::optional<Rect> clip;     // the clip in force; graphics that clip further put this one back
};

}  // namespace engine
