/*
 * Answers overlap, sweep and ray questions by turning them into intervals along a line of travel.
 * For a pair of shapes, one is shrunk to a point and its extent added to the other, so Sweep only
 * has to find when a moving point is within a region centred on the origin. Boxes are handled in
 * their own axes, or by projection when both are boxes. Overlaps is a Sweep without motion, while
 * Raycast does its own clipping in distances along a unit direction. The shapes hold all the data;
 * nothing is kept between calls.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float INF = std::numeric_limits<float>::infinity();
constexpr Shape2D::Span ALWAYS{-INF, INF};

// Ends that meet still count: [0.2, 0.6] and [0.6, 0.9] give [0.6, 0.6], a touch at a single
// instant. An empty side makes the result empty.
std::optional<Shape2D::Span> Intersect(std::optional<Shape2D::Span> a, std::optional<Shape2D::Span> b) {
    if (!a || !b) return std::nullopt;
    Shape2D::Span s{std::max(a->enter, b->enter), std::min(a->exit, b->exit)};
    if (s.enter > s.exit) return std::nullopt;
    return s;
}

// An empty side is ignored here, not passed on. Any gap between the two spans is filled in, so
// this is right only for parts of a convex whole.
std::optional<Shape2D::Span> Hull(std::optional<Shape2D::Span> a, std::optional<Shape2D::Span> b) {
    if (!a) return b;
    if (!b) return a;
    return Shape2D::Span{std::min(a->enter, b->enter), std::max(a->exit, b->exit)};
}

// Times at which |pos + vel × t| <= half.
std::optional<Shape2D::Span> SlabSpan(float pos, float vel, float half) {
    // Without speed the division below would give infinities, or NaN for a point exactly on the
    // edge; the answer is simply always or never.
    if (vel == 0.0f) {
        if (std::fabs(pos) <= half) return ALWAYS;
        return std::nullopt;
    }
    // For pos -3, vel 2, half 1 the times are 1 and 2. A negative vel swaps them, hence the min
    // and max.
    float t1 = (-half - pos) / vel;
    float t2 = (half - pos) / vel;
    return Shape2D::Span{std::min(t1, t2), std::max(t1, t2)};
}

std::optional<Shape2D::Span> PointInBoxSpan(Vec2 p, Vec2 motion, Vec2 half) {
    return Intersect(SlabSpan(p.x, motion.x, half.x), SlabSpan(p.y, motion.y, half.y));
}

// Times at which |p + motion × t| <= r.
std::optional<Shape2D::Span> PointInCircleSpan(Vec2 p, Vec2 motion, float r) {
    // Squaring the distance gives a·t² + 2b·t + c <= 0; with b halved, the usual 4 and 2 drop out.
    // For p (-3, 0), motion (2, 0), r 1: a 4, b -6, c 8, disc 4, so the span is 1 to 2.
    float a = Vec2::Dot(motion, motion);
    float b = Vec2::Dot(p, motion);
    float c = Vec2::Dot(p, p) - r * r;
    if (a == 0.0f) {
        if (c <= 0) return ALWAYS;
        return std::nullopt;
    }
    float disc = b * b - a * c;
    if (disc < 0) return std::nullopt;
    float root = std::sqrt(disc);
    return Shape2D::Span{(-b - root) / a, (-b + root) / a};
}

// A point moving against a box of half size half grown by radius r: the union of two crossed boxes
// and four corner circles. The whole is convex, so the hull of the parts' spans is exact.
std::optional<Shape2D::Span> PointInRoundedBoxSpan(Vec2 p, Vec2 motion, Vec2 half, float r) {
    auto outer = PointInBoxSpan(p, motion, {half.x + r, half.y + r});
    // The outer box encloses the rounded one, so missing it settles the matter, and with no radius
    // it is the exact shape.
    if (!outer || r <= 0) return outer;
    auto span = Hull(PointInBoxSpan(p, motion, {half.x + r, half.y}),
                     PointInBoxSpan(p, motion, {half.x, half.y + r}));
    for (Vec2 corner :
         {Vec2{half.x, half.y}, Vec2{-half.x, half.y}, Vec2{half.x, -half.y}, Vec2{-half.x, -half.y}})
        span = Hull(span, PointInCircleSpan(p - corner, motion, r));
    // Still empty when the point only crossed the outer box's corner, beyond the rounding.
    return span;
}

// Takes an offset or a direction, not a world position: callers subtract the centre first. The
// axes are unit vectors, so lengths and times stay the same.
Vec2 ToLocal(const Shape2D& box, Vec2 v) {
    return {Vec2::Dot(v, box.axisX), Vec2::Dot(v, box.AxisY())};
}

// Half the length of the box's shadow on a unit axis.
float ProjectedRadius(const Shape2D& box, Vec2 axis) {
    return box.halfSize.x * std::fabs(Vec2::Dot(box.axisX, axis)) +
           box.halfSize.y * std::fabs(Vec2::Dot(box.AxisY(), axis));
}

std::optional<Shape2D::Span> BoxBoxSpan(const Shape2D& a, const Shape2D& b, Vec2 motion) {
    std::optional<Shape2D::Span> span = ALWAYS;
    Vec2 d = a.center - b.center;
    // Two boxes overlap exactly while their shadows overlap on all four of these axes, so the
    // spans are intersected. Parallel boxes repeat axes, which changes nothing.
    for (Vec2 axis : {a.axisX, a.AxisY(), b.axisX, b.AxisY()}) {
        span = Intersect(span, SlabSpan(Vec2::Dot(d, axis), Vec2::Dot(motion, axis),
                                        ProjectedRadius(a, axis) + ProjectedRadius(b, axis)));
        if (!span) return std::nullopt;
    }
    return span;
}

}  // namespace

Shape2D Shape2D::Box(Vec2 center, Vec2 size, float angleDegrees) {
    Shape2D s;
    s.kind = EKind::Box;
    s.center = center;
    float rad = angleDegrees * DEG2RAD;
    // Most boxes are not turned: no trigonometry for them (cos 0 is 1 and sin of a zero is that zero,
    // sign included, exactly as the functions give them).
    s.axisX = rad == 0 ? Vec2{1, rad} : Vec2{std::cos(rad), std::sin(rad)};
    // A negative size (an editing slip) would turn the separating-axis test inside out.
    s.halfSize = {std::max(size.x, 0.0f) * 0.5f, std::max(size.y, 0.0f) * 0.5f};
    return s;
}

Shape2D Shape2D::Circle(Vec2 center, float radius) {
    Shape2D s;
    s.kind = EKind::Circle;
    s.center = center;
    // The tests square the radius, so -2 would otherwise act as 2.
    s.radius = std::max(radius, 0.0f);
    return s;
}

Rect Shape2D::Bounds() const {
    if (kind == EKind::Circle) return Rect::FromCenter(center, {radius * 2, radius * 2});
    Vec2 ay = AxisY();
    // Half extents along world x and y. A 4 by 2 box turned 90 degrees gets about 1 and 2.
    float ex = std::fabs(axisX.x) * halfSize.x + std::fabs(ay.x) * halfSize.y;
    float ey = std::fabs(axisX.y) * halfSize.x + std::fabs(ay.y) * halfSize.y;
    return Rect::FromCenter(center, {ex * 2, ey * 2});
}

bool Shape2D::Contains(Vec2 point) const {
    Vec2 d = point - center;
    if (kind == EKind::Circle) return d.SqrLength() <= radius * radius;
    Vec2 local = ToLocal(*this, d);
    return std::fabs(local.x) <= halfSize.x && std::fabs(local.y) <= halfSize.y;
}

bool Shape2D::Overlaps(const Shape2D& other) const {
    // With zero motion the span is either endless or absent, so its presence is the answer.
    return Sweep(other, {}).has_value();
}

std::optional<Shape2D::RayContact> Shape2D::Raycast(Vec2 origin, Vec2 direction, float maxDistance) const {
    if (kind == EKind::Circle) {
        Vec2 p = origin - center;
        float b = Vec2::Dot(p, direction);
        float c = p.SqrLength() - radius * radius;
        // Must come before the heading test, or a ray leaving from inside would be reported as a
        // miss.
        if (c <= 0) return RayContact{0, -direction};
        if (b > 0) return std::nullopt;  // outside and heading away
        float disc = b * b - c;
        if (disc < 0) return std::nullopt;
        float t = -b - std::sqrt(disc);
        if (t > maxDistance) return std::nullopt;
        Vec2 normal = (p + direction * t).Normalized();
        // A hit on the centre itself, as with radius 0, has no outward direction to give.
        return RayContact{t, normal == Vec2{} ? -direction : normal};
    }

    Vec2 o = ToLocal(*this, origin - center);
    Vec2 d = ToLocal(*this, direction);
    const float oc[2] = {o.x, o.y}, dc[2] = {d.x, d.y}, hc[2] = {halfSize.x, halfSize.y};
    const Vec2 worldAxis[2] = {axisX, AxisY()};
    // enter is the latest entry over both axes and exit the earliest way out; the ray is inside
    // only between them. From local (-5, 0) along (1, 0) with half size (2, 1), they end as 3 and
    // 7.
    float enter = -INF, exit = INF;
    Vec2 normal = -direction;
    for (int k = 0; k < 2; ++k) {
        if (dc[k] == 0.0f) {
            if (std::fabs(oc[k]) > hc[k]) return std::nullopt;
            continue;
        }
        float t1 = (-hc[k] - oc[k]) / dc[k];
        float t2 = (hc[k] - oc[k]) / dc[k];
        float nearT = std::min(t1, t2), farT = std::max(t1, t2);
        // The face entered last is the one hit; on an exact tie at a corner the x face keeps the
        // normal.
        if (nearT > enter) {
            enter = nearT;
            normal = dc[k] > 0 ? -worldAxis[k] : worldAxis[k];
        }
        exit = std::min(exit, farT);
        if (enter > exit) return std::nullopt;
    }
    if (exit < 0) return std::nullopt;
    // The box is entered at or behind the origin and not yet left, so the ray starts inside or on
    // the edge.
    if (enter <= 0) return RayContact{0, -direction};
    if (enter > maxDistance) return std::nullopt;
    return RayContact{enter, normal};
}

std::optional<Shape2D::Span> Shape2D::Sweep(const Shape2D& other, Vec2 motion) const {
    if (kind == EKind::Circle && other.kind == EKind::Circle)
        return PointInCircleSpan(center - other.center, motion, radius + other.radius);
    if (kind == EKind::Box && other.kind == EKind::Box) return BoxBoxSpan(*this, other, motion);
    // The box's centre becomes the origin, and its sides grow by the circle's radius.
    if (kind == EKind::Circle)
        return PointInRoundedBoxSpan(ToLocal(other, center - other.center), ToLocal(other, motion),
                                     other.halfSize, radius);
    // A box moving past a circle is the circle moving the other way past the box.
    return PointInRoundedBoxSpan(ToLocal(*this, other.center - center), ToLocal(*this, -motion), halfSize,
                                 other.radius);
}

}  // namespace engine
