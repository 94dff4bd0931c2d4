/*
 * Measures angles with atan2 and rotates vectors in the x-y plane; the 3D forms hand their x and y
 * to the 2D ones.
 */
#include "framework/Extensions/VectorExtension.h"

#include <cmath>

#include "framework/Helper/MathUtils.h"

namespace Oxbrace {

// atan2 keeps the quadrant and gives 0 when p and q coincide.
float GetAngleInRadian(engine::Vec2 p, engine::Vec2 q) {
    return std::atan2(q.y - p.y, q.x - p.x);
}
float GetAngleInRadian(engine::Vec3 p, engine::Vec3 q) {
    return GetAngleInRadian(p.XY(), q.XY());
}

float GetAngleInDegree(engine::Vec2 p, engine::Vec2 q) {
    return GetAngleInRadian(p, q) * MathUtils::RAD_TO_DEG;
}
float GetAngleInDegree(engine::Vec3 p, engine::Vec3 q) {
    return GetAngleInDegree(p.XY(), q.XY());
}
float GetAngleInDegree(engine::Vec2 p) {
    return std::atan2(p.y, p.x) * MathUtils::RAD_TO_DEG;
}
float GetAngleInDegree(engine::Vec3 p) {
    return GetAngleInDegree(p.XY());
}

// Uses the inverse of the usual counter-clockwise matrix: (1, 0) turned by 90 gives (0, -1), up to
// rounding.
engine::Vec2 Rotate(engine::Vec2 v, float angle) {
    const float a = angle * MathUtils::DEG_TO_RAD;
    const float cosA = std::cos(a);
    const float sinA = std::sin(a);
    return {v.x * cosA + v.y * sinA, -v.x * sinA + v.y * cosA};
}

engine::Vec3 Rotate(engine::Vec3 v, float angle) {
    const engine::Vec2 turned = Rotate(v.XY(), angle);
    return {turned.x, turned.y, v.z};
}

}  // namespace Oxbrace
