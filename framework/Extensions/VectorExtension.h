#pragma once

#include "engine/math/Vec.h"

namespace Oxbrace {

// Angles of steps and directions in the x-y plane, counter-clockwise from +x; the 3D forms read
// only x and y.

float GetAngleInRadian(engine::Vec2 p, engine::Vec2 q);  // -pi .. pi, of the step from p to q
float GetAngleInRadian(engine::Vec3 p, engine::Vec3 q);
float GetAngleInDegree(engine::Vec2 p, engine::Vec2 q);
float GetAngleInDegree(engine::Vec3 p, engine::Vec3 q);
float GetAngleInDegree(engine::Vec2 p);  // of the direction p itself
float GetAngleInDegree(engine::Vec3 p);

// Turns clockwise by angle degrees about z (y up); the 3D form keeps z.
engine::Vec2 Rotate(engine::Vec2 v, float angle);
engine::Vec3 Rotate(engine::Vec3 v, float angle);

}  // namespace Oxbrace
