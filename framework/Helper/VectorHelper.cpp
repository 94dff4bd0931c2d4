/*
 * Does the arithmetic behind rounding, random draws, rotation and segment intersection. The 2D
 * rounding and random forms widen to 3D with z at 0 and drop it again, so one body serves both.
 * Nothing is stored here, though the random draws come from the engine's generator. The
 * intersection test splits into crossing, point-like and collinear cases by the size of a cross
 * product.
 */
#include "framework/Helper/VectorHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "framework/Helper/MathUtils.h"

namespace Oxbrace {

namespace {

constexpr float NORMALISE_EPSILON = 1e-5f;
// Compared with raw cross products, which grow with the lengths of the segments, and also with a
// plain distance, so it is not an angle.
constexpr float PARALLEL_EPSILON = 1e-5f;

engine::Vec2 NormalisedOrZero(engine::Vec2 v) {
    const float length = v.Length();
    return length > NORMALISE_EPSILON ? v / length : engine::Vec2{};
}

engine::Vec3 NormalisedOrZero(engine::Vec3 v) {
    const float length = v.Length();
    return length > NORMALISE_EPSILON ? v / length : engine::Vec3{};
}

}  // namespace

engine::Vec2 VectorHelper::RoundVector(engine::Vec2 vector) {
    return RoundVector(engine::Vec3{vector.x, vector.y, 0.0f}).XY();
}

engine::Vec3 VectorHelper::RoundVector(engine::Vec3 vector) {
    return {std::nearbyint(vector.x), std::nearbyint(vector.y), std::nearbyint(vector.z)};
}

engine::Vec2 VectorHelper::RandomVector(engine::Vec2 minimum, engine::Vec2 maximum) {
    return RandomVector(engine::Vec3{minimum.x, minimum.y, 0.0f}, engine::Vec3{maximum.x, maximum.y, 0.0f})
        .XY();
}

engine::Vec3 VectorHelper::RandomVector(engine::Vec3 minimum, engine::Vec3 maximum) {
    const float x = engine::Random::Range(minimum.x, maximum.x);
    const float y = engine::Random::Range(minimum.y, maximum.y);
    const float z = engine::Random::Range(minimum.z, maximum.z);
    return {x, y, z};
}

engine::Vec2 VectorHelper::GetRandomDirVector2() {
    return NormalisedOrZero(RandomVector(engine::Vec2{0, 0}, engine::Vec2{1, 1}));
}

engine::Vec3 VectorHelper::GetRandomDirVector3() {
    return NormalisedOrZero(RandomVector(engine::Vec3{0, 0, 0}, engine::Vec3{1, 1, 1}));
}

engine::Vec3 VectorHelper::RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot, float angle) {
    const float a = angle * MathUtils::DEG_TO_RAD;
    const float cosA = std::cos(a);
    const float sinA = std::sin(a);
    const float dx = point.x - pivot.x;
    const float dy = point.y - pivot.y;
    // With pivot (1, 1), point (3, 1) and 90 degrees, dx is 2 and dy 0, which gives about (1, 3,
    // 0).
    return {pivot.x + cosA * dx - sinA * dy, pivot.y + sinA * dx + cosA * dy, 0.0f};
}

engine::Vec3 VectorHelper::RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot,
                                                  engine::Vec3 eulerAngles) {
    return RotatePointAroundPivot(point, pivot, engine::Quaternion::Euler(eulerAngles));
}

engine::Vec3 VectorHelper::RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot,
                                                  const engine::Quaternion& rotation) {
    return pivot + rotation * (point - pivot);
}

engine::Vec2 VectorHelper::RotateVector2(engine::Vec2 vector, float angle) {
    if (angle == 0.0f) return vector;  // exact: no float noise for the common unrotated case
    const float a = angle * MathUtils::DEG_TO_RAD;
    const float cosA = std::cos(a);
    const float sinA = std::sin(a);
    return {cosA * vector.x - sinA * vector.y, sinA * vector.x + cosA * vector.y};
}

bool VectorHelper::Approximately(float a, float b, float tolerance) {
    return std::fabs(a - b) <= tolerance;
}

float VectorHelper::CrossProduct2D(engine::Vec2 a, engine::Vec2 b) {
    // Positive when b lies counter-clockwise of a, 0 when they are parallel: (1, 0) and (0, 1)
    // give 1.
    return a.x * b.y - a.y * b.x;
}

// Solves p + r * t = q + s * u for the fractions t and u along the two segments. For (0, 0)-(2, 2)
// and (0, 2)-(2, 0), denom is -8 and n is -4, so u and t are both 0.5 and the meeting point is (1,
// 1).
bool VectorHelper::IntersectLineSegments2D(engine::Vec2 p1start, engine::Vec2 p1end, engine::Vec2 p2start,
                                           engine::Vec2 p2end, engine::Vec2& intersection) {
    const engine::Vec2 p = p1start;
    const engine::Vec2 r = p1end - p1start;
    const engine::Vec2 q = p2start;
    const engine::Vec2 s = p2end - p2start;
    const engine::Vec2 qp = q - p;
    const float denom = CrossProduct2D(r, s);
    const float n = CrossProduct2D(qp, r);
    intersection = engine::Vec2{};

    if (std::fabs(denom) > PARALLEL_EPSILON) {
        const float u = n / denom;
        // Both ends belong to a segment, so a fraction of exactly 0 or 1 still counts as meeting.
        if (u < 0.0f || u > 1.0f) return false;
        const float t = CrossProduct2D(qp, s) / denom;
        if (t < 0.0f || t > 1.0f) return false;
        intersection = p + r * t;
        return true;
    }
    // The segments are parallel from here on. rr is the divisor below, so a zero-length first
    // segment has to be dealt with before that.
    const float rr = engine::Vec2::Dot(r, r);
    if (rr == 0.0f) {
        // A point has no direction to measure the overlap along: it meets the second segment when it
        // lies on it.
        const engine::Vec3 nearest =
            MathUtils::ProjectPointOnLine(engine::Vec3{p}, engine::Vec3{q}, engine::Vec3{p2end});
        if (engine::Vec2::Distance(nearest.XY(), p) > PARALLEL_EPSILON) return false;
        intersection = p;
        return true;
    }
    // A cross product away from zero means the second segment starts off the first one's line:
    // parallel, but apart.
    if (std::fabs(n) > PARALLEL_EPSILON) return false;
    // The ends of the second segment as fractions along the first, swapped when it runs the other
    // way. For (0, 0)-(4, 0) and (6, 0)-(2, 0) they are 1.5 and 0.5; clipped to 0..1 the overlap
    // is 0.5 to 1, so f is 0.75 and the point (3, 0).
    float lo = engine::Vec2::Dot(qp, r) / rr;
    float hi = lo + engine::Vec2::Dot(s, r) / rr;
    if (engine::Vec2::Dot(s, r) < 0.0f) Swap(lo, hi);
    if (lo > 1.0f || hi < 0.0f) return false;
    float f = std::max(lo, 0.0f);
    f += (std::min(hi, 1.0f) - f) * 0.5f;
    intersection = p + r * f;
    return true;
}

}  // namespace Oxbrace
