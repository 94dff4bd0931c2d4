#include "framework/Helper/MathUtils.h"

#include <cmath>

namespace Oxbrace {

namespace {

// Unlike std::clamp this stays defined when the bounds are given the wrong way round.
float ClampTo(float value, float minimum, float maximum) {
    if (value < minimum) return minimum;
    if (value > maximum) return maximum;
    return value;
}

float Dot(engine::Vec3 a, engine::Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

}  // namespace

float MathUtils::AngleBetween2D(engine::Vec2 vectorA, engine::Vec2 vectorB) {
    // In double so that long vectors do not overflow the product of their squared lengths.
    const double ax = vectorA.x, ay = vectorA.y, bx = vectorB.x, by = vectorB.y;
    const double m = std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
    // Too short to have a direction: 0, never 360 from a sign of the cross product left in the noise.
    if (m < 1e-15) return 0.0f;
    double cosine = (ax * bx + ay * by) / m;
    if (cosine < -1) cosine = -1;
    if (cosine > 1) cosine = 1;
    const float unsignedAngle = static_cast<float>(std::acos(cosine)) * RAD_TO_DEG;
    const double cross = ax * by - ay * bx;
    return cross > 0 ? 360.0f - unsignedAngle : unsignedAngle;
}

float MathUtils::Remap(float x, float A, float B, float C, float D) {
    return C + (x - A) / (B - A) * (D - C);
}

float MathUtils::ClampAngle(float angle, float minimumAngle, float maximumAngle) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return ClampTo(angle, minimumAngle, maximumAngle);
}

engine::Vec3 MathUtils::DirectionFromAngle(float angle) {
    const float a = angle * DEG_TO_RAD;
    return {std::sin(a), 0.0f, std::cos(a)};
}

engine::Vec3 MathUtils::DirectionFromAngle2D(float angle) {
    const float a = angle * DEG_TO_RAD;
    return {std::cos(a), std::sin(a), 0.0f};
}

engine::Vec3 MathUtils::ProjectPointOnLine(engine::Vec3 point, engine::Vec3 lineStart, engine::Vec3 lineEnd) {
    engine::Vec3 direction = lineEnd - lineStart;
    const float length = direction.Length();
    if (length > 1e-6f) direction = direction / length;
    const float t = ClampTo(Dot(point - lineStart, direction), 0.0f, length);
    return lineStart + direction * t;
}

float MathUtils::DistanceBetweenPointAndLine(engine::Vec3 point, engine::Vec3 lineStart,
                                             engine::Vec3 lineEnd) {
    return engine::Vec3::Distance(point, ProjectPointOnLine(point, lineStart, lineEnd));
}

float MathUtils::NormalizeFloat(float value, int fractNum) {
    const float scale = std::pow(10.0f, static_cast<float>(fractNum));
    // nearbyint rounds halves to even. The result stays a float: inside the 32-bit range that equals
    // converting to an integer first, and outside it such a conversion would be undefined.
    return std::nearbyint(value * scale) / scale;
}

}  // namespace Oxbrace
