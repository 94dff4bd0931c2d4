/*
 * Breaks arrows, crosses, boxes and markers into line segments and queues them in
 * DebugLineOverlay, which draws them later. The helpers in the unnamed namespace work out corners
 * and directions; Line and AddRay then pass the segments on, AddRay taking an offset where Line
 * takes an end point. The gizmo point and the filled gizmo cube skip these two and queue a circle
 * or a polygon. Nothing is kept here between calls, so a shape without a duration must be
 * requested again for each frame.
 */
#include "framework/Helper/GizmosDrawer.h"

#include <array>
#include <cmath>

#include "framework/Helper/DebugLineOverlay.h"
#include "framework/Helper/MathUtils.h"

namespace Oxbrace {

namespace {

using engine::Color;
using engine::Vec3;

// Compared with squared lengths, so it stands for a length of 1e-5.
constexpr float ZERO_SQUARED = 1e-10f;

float SqrLength(Vec3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
float SqrLength(Color c) {
    return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a;
}
// Alpha counts too: opaque black (0, 0, 0, 1) has squared length 1 and stays black.
Color WhiteWhenZero(Color c) {
    return SqrLength(c) < ZERO_SQUARED ? Color::White() : c;
}
// A vector too short to have a direction gives zero instead of a division by almost nothing.
Vec3 Normalized(Vec3 v) {
    const float length = v.Length();
    return length > 1e-6f ? v / length : Vec3{};
}
Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Columns of a rotation: where it takes x, y and z.
struct Basis {
    Vec3 x, y, z;
    Vec3 operator*(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
};

// Turns +z onto forward with +y kept as near up as it can be.
Basis LookRotation(Vec3 forward) {
    // The order of both cross products matters, as swapping one would mirror the basis. Forward
    // (1, 0, 0) gives right (0, 0, -1) and up (0, 1, 0).
    const Vec3 f = Normalized(forward);
    Vec3 right = Normalized(Cross({0, 1, 0}, f));
    // Forward is parallel to +y here, so the cross product vanishes and any horizontal right will
    // do.
    if (SqrLength(right) < ZERO_SQUARED) right = {1, 0, 0};  // looking straight up or down
    return {right, Cross(f, right), f};
}
Vec3 TurnAboutX(Vec3 v, float degrees) {
    const float c = std::cos(degrees * MathUtils::DEG_TO_RAD), s = std::sin(degrees * MathUtils::DEG_TO_RAD);
    return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}
Vec3 TurnAboutY(Vec3 v, float degrees) {
    const float c = std::cos(degrees * MathUtils::DEG_TO_RAD), s = std::sin(degrees * MathUtils::DEG_TO_RAD);
    return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}

void AddRay(Vec3 from, Vec3 direction, Color color, float duration = 0, bool depthTest = true) {
    DebugLineOverlay::AddLine(from, from + direction, color, duration, depthTest);
}
void Line(Vec3 from, Vec3 to, Color color) {
    DebugLineOverlay::AddLine(from, to, color);
}

// The modulo joins corner 3 back to corner 0 and closes the loop.
void Outline(const std::array<Vec3, 4>& corners, Color color) {
    for (size_t i = 0; i < corners.size(); ++i) Line(corners[i], corners[(i + 1) % corners.size()], color);
}
// Corners run round the rim, which Outline needs: another order would draw diagonals.
std::array<Vec3, 4> FaceCorners(Vec3 position, Vec3 size) {
    const float hx = size.x / 2, hy = size.y / 2, z = position.z + size.z / 2;
    return {Vec3{position.x + hx, position.y + hy, z}, Vec3{position.x - hx, position.y + hy, z},
            Vec3{position.x - hx, position.y - hy, z}, Vec3{position.x + hx, position.y - hy, z}};
}

}  // namespace

void GizmosDrawer::DrawArrow(Vec3 origin, Vec3 direction, float arrowLength, float /*arrowHeadLength*/,
                             Color color) {
    if (SqrLength(direction) < ZERO_SQUARED) return;
    // Normalizing makes the length independent of direction's own: (3, 4, 0) with arrowLength 2
    // gives the offset (1.2, 1.6, 0).
    AddRay(origin, Normalized(direction) * arrowLength, WhiteWhenZero(color));
}

void GizmosDrawer::DrawArrowEnd(Vec3 arrowEndPosition, Vec3 direction, Color color, float arrowHeadLength,
                                float arrowHeadAngle) {
    if (SqrLength(direction) < ZERO_SQUARED) return;
    const Basis look = LookRotation(direction);
    const Vec3 back{0, 0, -1};
    // Direction is added at its full length, while DrawArrow rescales it, so for one origin the
    // head meets the shaft when direction is arrowLength long.
    const Vec3 tip = arrowEndPosition + direction;
    // Strokes are built for an arrow pointing along +z, then turned by look. At 20 degrees the
    // first is (0, 0.34, -0.94): mostly backwards, leaning up.
    const std::array<Vec3, 4> strokes = {TurnAboutX(back, arrowHeadAngle), TurnAboutX(back, -arrowHeadAngle),
                                         TurnAboutY(back, arrowHeadAngle), TurnAboutY(back, -arrowHeadAngle)};
    for (const Vec3& stroke : strokes) AddRay(tip, look * stroke * arrowHeadLength, color);
}

void GizmosDrawer::DrawCross(Vec3 spot, float crossSize, Color color) {
    const float s = crossSize, h = crossSize / 2;
    const Color c = WhiteWhenZero(color);
    // With spot at the origin and crossSize 2 the strokes run (-1, -1) to (1, 1) and (-1, 1) to
    // (1, -1).
    AddRay({spot.x - h, spot.y - h, spot.z}, {s, s, 0}, c);
    AddRay({spot.x - h, spot.y + h, spot.z}, {s, -s, 0}, c);
}

void GizmosDrawer::DrawRectangle(Vec3 position, Vec3 size, Color color) {
    Outline(FaceCorners(position, size), WhiteWhenZero(color));
}

void GizmosDrawer::DrawRectangle(const engine::Rect& /*rectangle*/, Color /*color*/) {}

void GizmosDrawer::DrawPoint(Vec3 position, float size, Color color) {
    const Color c = WhiteWhenZero(color);
    const Vec3 up = position + Vec3{0, size, 0}, down = position - Vec3{0, size, 0};
    const Vec3 right = position + Vec3{size, 0, 0}, left = position - Vec3{size, 0, 0};
    const Vec3 forward = position + Vec3{0, 0, size}, back = position - Vec3{0, 0, size};
    Line(up, down, c);
    Line(right, left, c);
    Line(forward, back, c);
    // Two poles by four rim points give eight edges; the next loop adds the four around the rim,
    // leaving out opposite pairs, which are the axes above.
    for (const Vec3& pole : {up, down})
        for (const Vec3& rim : {right, left, forward, back}) Line(pole, rim, c);
    for (const Vec3& end : {forward, back})
        for (const Vec3& side : {right, left}) Line(end, side, c);
}

void GizmosDrawer::DrawRay(const GizmosDrawer::Ray& ray, float length, Color color, float duration,
                           bool depthTest) {
    // Here length multiplies the direction as given: (3, 4, 0) with length 1 reaches 5 units.
    AddRay(ray.origin, ray.direction * length, WhiteWhenZero(color), duration, depthTest);
}

void GizmosDrawer::DrawCube(Vec3 position, Color color, Vec3 size) {
    Outline(FaceCorners(position, size), color);
}

void GizmosDrawer::DrawGizmoPoint(Vec3 position, float size, Color color) {
    DebugLineOverlay::AddWireCircle(position, size, color);
}

void GizmosDrawer::DrawGizmoCube(const engine::Transform& transform, Vec3 offset, Vec3 cubeSize,
                                 bool wireOnly, Color color) {
    const engine::Affine2D toWorld = transform.LocalToWorld();
    std::array<Vec3, 4> corners = FaceCorners(offset, {cubeSize.x, cubeSize.y, 0});
    const float z = transform.Position().z + offset.z;
    // Each corner goes through the matrix, so a turned or scaled object shows a turned or scaled
    // box. The matrix is 2D, hence z is the transform's z plus the offset's, and cubeSize.z plays
    // no part.
    for (Vec3& corner : corners) corner = Vec3(toWorld.Apply(corner.XY()), z);
    if (wireOnly)
        Outline(corners, color);
    else
        DebugLineOverlay::AddFilledPolygon({corners.begin(), corners.end()}, color);
}

void GizmosDrawer::DrawHandlesBounds(const engine::Rect& /*bounds*/, Color /*color*/) {}

void GizmosDrawer::DrawSolidRectangle(Vec3 /*position*/, Vec3 /*size*/, Color /*borderColor*/,
                                      Color /*solidColor*/) {}

}  // namespace Oxbrace
