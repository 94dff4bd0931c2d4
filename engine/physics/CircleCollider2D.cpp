/*
 * Builds the world circle when no kept one holds.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

const Shape2D& CircleCollider2D::KeptWorldShape() const {
    // KeepShape below must get this same pair, or the kept circle would not match next time.
    if (const Shape2D* kept = KeptShape({radius, 0})) return *kept;
    const Transform& t = transform();
    Vec3 scale = t.LossyScale();
    return KeepShape(
        Shape2D::Circle(t.TransformPoint(offset), radius * std::max(std::fabs(scale.x), std::fabs(scale.y))),
        {radius, 0});
}

}  // namespace engine
