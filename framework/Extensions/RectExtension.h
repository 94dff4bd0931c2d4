#pragma once

#include "engine/math/Rect.h"

namespace Oxbrace {

// Rectangles that only touch along an edge or at a corner count as intersecting.
inline bool Intersects(const engine::Rect& thisRectangle, const engine::Rect& otherRectangle) {
    const float thisTop = thisRectangle.y + thisRectangle.height;
    const float thisRight = thisRectangle.x + thisRectangle.width;
    const float otherTop = otherRectangle.y + otherRectangle.height;
    const float otherRight = otherRectangle.x + otherRectangle.width;
    return !(otherTop < thisRectangle.y || thisRight < otherRectangle.x || otherRight < thisRectangle.x ||
             otherRectangle.y > thisTop);
}

}  // namespace Oxbrace
