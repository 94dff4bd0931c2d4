#pragma once

#include <utility>

#include "engine/math/Quaternion.h"
#include "engine/math/Vec.h"

namespace Oxbrace {

// 2D and 3D vector geometry. Angles in degrees; rotations are counter-clockwise with y up.
struct VectorHelper {
    template <class T>
    static void Swap(T& lhs, T& rhs) {
        T kept = std::move(lhs);
        lhs = std::move(rhs);
        rhs = std::move(kept);
    }

    // Halves round to the even integer: 2.5 gives 2, 3.5 gives 4.
    static engine::Vec2 RoundVector(engine::Vec2 vector);
    static engine::Vec3 RoundVector(engine::Vec3 vector);

    // One float draw per component in the order x, y, z; the 2D form also draws a z of 0, so both
    // forms use the generator alike.
    static engine::Vec2 RandomVector(engine::Vec2 minimum, engine::Vec2 maximum);
    static engine::Vec3 RandomVector(engine::Vec3 minimum, engine::Vec3 maximum);
    // A unit vector in the first quadrant (octant), or zero when the draw is too short to normalise.
    static engine::Vec2 GetRandomDirVector2();
    static engine::Vec3 GetRandomDirVector3();

    // Turned about pivot in the x-y plane; the result's z is 0.
    static engine::Vec3 RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot, float angle);
    // Turned about pivot by Euler angles in degrees, applied about z, then x, then y; z is kept.
    static engine::Vec3 RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot,
                                               engine::Vec3 eulerAngles);
    static engine::Vec3 RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot,
                                               const engine::Quaternion& rotation);
    static engine::Vec2 RotateVector2(engine::Vec2 vector, float angle);

    static bool Approximately(float a, float b, float tolerance);
    static float CrossProduct2D(engine::Vec2 a, engine::Vec2 b);

    // Whether the segments meet. Segments on one line that overlap meet at the middle of the overlap;
    // a zero-length first segment meets the second when it lies on it. When they do not meet,
    // intersection is (0, 0).
    static bool IntersectLineSegments2D(engine::Vec2 p1start, engine::Vec2 p1end, engine::Vec2 p2start,
                                        engine::Vec2 p2end, engine::Vec2& intersection);
};

}  // namespace Oxbrace
