#pragma once

#include "engine/math/Vec.h"

namespace Oxbrace {

// Scalar and angle helpers. Angles are in degrees unless a name says otherwise.
struct MathUtils {
    static constexpr float DEG_TO_RAD = 0.017453292f;
    static constexpr float RAD_TO_DEG = 57.29578f;

    // 0 to 360: how far vectorB turns counter-clockwise (x right, y up) to point along vectorA; 0 when
    // either is the zero vector.
    static float AngleBetween2D(engine::Vec2 vectorA, engine::Vec2 vectorB);

    // x taken linearly from A..B onto C..D, not clamped.
    static float Remap(float x, float A, float B, float C, float D);
    // Brings an angle beyond one full turn back by a single turn, then clamps it.
    static float ClampAngle(float angle, float minimumAngle, float maximumAngle);
    // A heading in the x-z plane: 0 degrees along +z, 90 along +x.
    static engine::Vec3 DirectionFromAngle(float angle);
    // 0 degrees along +x, counter-clockwise with y up.
    static engine::Vec3 DirectionFromAngle2D(float angle);
    // The point of the segment nearest to point; never off the segment.
    static engine::Vec3 ProjectPointOnLine(engine::Vec3 point, engine::Vec3 lineStart, engine::Vec3 lineEnd);
    static float DistanceBetweenPointAndLine(engine::Vec3 point, engine::Vec3 lineStart,
                                             engine::Vec3 lineEnd);
    // value rounded to fractNum decimal places, halves to even.
    static float NormalizeFloat(float value, int fractNum);
};

}  // namespace Oxbrace
