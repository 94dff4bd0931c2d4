#pragma once

#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vec.h"

namespace engine {

// A collider's shape placed in the world: an oriented box or a circle. All tests are inclusive, so
// shapes that only touch count as overlapping.
struct Shape2D {
    enum class EKind { Box, Circle };

    // Where a ray first meets the shape; distance 0 when the ray starts inside it.
    struct RayContact {
        float distance = 0;
        Vec2 normal;
    };

    // The times, in units of a motion, at which a moving shape overlaps another; either end may be
    // infinite for a shape that does not move relative to the other.
    struct Span {
        float enter = 0;
        float exit = 0;
    };

    EKind kind = EKind::Box;
    Vec2 center;
    Vec2 axisX{1, 0};  // unit vector of the box's local x; its local y is axisX turned a quarter left
    Vec2 halfSize;     // box only
    float radius = 0;  // circle only

    static Shape2D Box(Vec2 center, Vec2 size, float angleDegrees);
    static Shape2D Circle(Vec2 center, float radius);

    Vec2 AxisY() const { return {-axisX.y, axisX.x}; }
    Rect Bounds() const;
    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape2D& other) const;

    // direction must be a unit vector.
    std::optional<RayContact> Raycast(Vec2 origin, Vec2 direction, float maxDistance) const;

    // When this shape, moved by motion × t, overlaps other (which stays put); nullopt when never. Exact
    // for translation, so a thin or fast shape cannot slip through between two samples.
    std::optional<Span> Sweep(const Shape2D& other, Vec2 motion) const;
};

}  // namespace engine
