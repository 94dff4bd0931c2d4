#pragma once

#include <cmath>

#include "engine/math/Vec.h"

namespace engine {

// A turn in 3D space. Euler angles are in degrees and applied as a transform's are: about z, then x,
// then y. Positive angles turn x toward y about z, y toward z about x, and z toward x about y.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion Identity() { return {}; }

    // Degrees about an axis of any non-zero length; a zero axis gives no turn.
    static Quaternion AngleAxis(float degrees, Vec3 axis) {
        const float length = axis.Length();
        if (length < 1e-6f) return Identity();
        const float half = degrees * DEG2RAD * 0.5f;
        const float s = std::sin(half) / length;
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
    }

    static Quaternion Euler(Vec3 degrees) {
        return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
               AngleAxis(degrees.z, {0, 0, 1});
    }

    // The turn `o` first, then this one.
    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }

    // The vector turned.
    constexpr Vec3 operator*(Vec3 v) const {
        // v + 2w (q x v) + 2 q x (q x v), with q the vector part
        const Vec3 q{x, y, z};
        const Vec3 t = Cross(q, v) * 2.0f;
        return v + t * w + Cross(q, t);
    }

private:
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
};

}  // namespace engine
