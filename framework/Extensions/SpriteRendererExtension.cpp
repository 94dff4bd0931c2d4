/*
 * Stretches a shape over the camera's view by dividing the view's size by the shape's unscaled
 * size, separately per axis, so proportions may change.
 */
#include "framework/Extensions/SpriteRendererExtension.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace Oxbrace {

namespace {

// The shape's own width and height, before its transform.
engine::Vec2 LocalSize(const engine::ShapeRenderer& sr) {
    switch (sr.shape) {
        case engine::EShape::Rectangle:
            return sr.size;
        case engine::EShape::Circle:
            // Only size.x counts for a circle; size.y is ignored.
            return {sr.size.x, sr.size.x};
        case engine::EShape::Polygon:
        case engine::EShape::Line: {
            if (sr.points.empty()) return {};
            engine::Vec2 lo = sr.points.front(), hi = sr.points.front();
            for (const engine::Vec2& p : sr.points) {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
            // The extent of the points' bounding box; a level line has height 0, which FitCamera
            // refuses.
            return hi - lo;
        }
    }
    return {};
}

}  // namespace

void FitCamera(engine::ShapeRenderer& sr, const engine::Camera& camera) {
    const engine::Vec2 size = LocalSize(sr);
    // Written as a negated test so that NaN is refused along with zero and negative sizes.
    if (!(size.x > 0) || !(size.y > 0))
        throw std::invalid_argument("FitCamera: '" + sr.Name() + "' has no width or height to stretch");
    // orthographicSize is half the view's height. Size 5 on a 1920 by 1080 screen gives a view
    // about 17.78 by 10, so a 2 by 1 shape is scaled by about 8.89 and 10.
    const float viewHeight = 2 * camera.orthographicSize;
    const float viewWidth = viewHeight / static_cast<float>(engine::Screen::Height()) *
                            static_cast<float>(engine::Screen::Width());
    sr.transform().SetLocalScale({viewWidth / size.x, viewHeight / size.y, 1});
}

}  // namespace Oxbrace
