/*
 * Places the box in the world, reusing the kept shape while it holds.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

const Shape2D& BoxCollider2D::KeptWorldShape() const {
    if (const Shape2D* kept = KeptShape(size)) return *kept;
    const Transform& t = transform();
    // A mirrored axis has negative scale; fabs keeps the size positive.
    Vec3 scale = t.LossyScale();
    return KeepShape(Shape2D::Box(t.TransformPoint(offset),
                                  {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)}, t.RotationZ()),
                     size);
}

}  // namespace engine
