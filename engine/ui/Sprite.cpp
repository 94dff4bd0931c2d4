/*
 * Draws sprites through the render backend. Straight rectangles and round circles go to its own
 * fill calls, and a picture draws itself. Other shapes become an outline in screen pixels, which
 * is turned if needed and filled as a triangle fan. That path passes its points through the
 * file-wide g_outline, so Outline has to fill it before FillFan reads it, and one shape must be
 * finished before the next begins. Named shapes live in one registry shared by all sprites.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Debug.h"
#include "engine/render/RenderBackend.h"

namespace engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

}  // namespace

// SDL's software renderer mistakes two fan triangles with axis-aligned edges through a shared corner
// for a rectangle and fills the rectangle (a diamond came out as a house); a centre a hair off the
// pixel grid never lines up with the outline.
const Vec2 Sprite::FAN_NUDGE{0.0137f, 0.0093f};

namespace {

// Ten points alternate between the tips at radius 0.5 and the notches at 0.2, starting straight up
// because y points down. The centre sits at 0.53 since the lower tips reach less far than the top
// one: the star spans about 0.03 to 0.93 in height.
Sprite::ShapeOutline Star() {
    Sprite::ShapeOutline points;
    for (int i = 0; i < 10; ++i) {
        float angle = -PI / 2 + static_cast<float>(i) * PI / 5;
        float radius = i % 2 == 0 ? 0.5f : 0.2f;
        points.push_back({0.5f + radius * std::cos(angle), 0.53f + radius * std::sin(angle)});
    }
    return points;
}

// With a start angle of 0 the first corner is at (1, 0.5), so the hexagon touches the left and
// right sides but spans only about 0.07 to 0.93 in height.
Sprite::ShapeOutline RegularPolygon(int sides, float startAngle) {
    Sprite::ShapeOutline points;
    for (int i = 0; i < sides; ++i) {
        float angle = startAngle + static_cast<float>(i) * 2 * PI / static_cast<float>(sides);
        points.push_back({0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
    }
    return points;
}

Sprite::ShapeOutline Heart() {
    // The classic heart curve, scaled into the unit square.
    Sprite::ShapeOutline points;
    constexpr int STEPS = 48;
    for (int i = 0; i < STEPS; ++i) {
        float t = static_cast<float>(i) * 2 * PI / STEPS;
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve has y pointing up, so it is subtracted. At t = 0 y is 5, which puts the dip at
        // about 0.27; at half a turn it is -17, which puts the tip at 0.92.
        points.push_back({0.5f + x / 34, 0.42f - y / 34});
    }
    return points;
}

Sprite::ShapeOutline Plus() {
    constexpr float a = 1.0f / 3, b = 2.0f / 3;
    return {{a, 0}, {b, 0}, {b, a}, {1, a}, {1, b}, {b, b}, {b, 1}, {a, 1}, {a, b}, {0, b}, {0, a}, {a, a}};
}

// The map is built on first use, so a shape can be registered from another file's static
// initialiser without depending on initialisation order.
std::unordered_map<std::string, Sprite::ShapeOutline>& Shapes() {
    static std::unordered_map<std::string, Sprite::ShapeOutline> shapes{
        {"star", Star()},
        {"diamond", {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}}},
        {"triangle", {{0.5f, 0}, {1, 1}, {0, 1}}},
        {"hexagon", RegularPolygon(6, 0)},
        {"heart", Heart()},
        {"plus", Plus()},
    };
    return shapes;
}

std::vector<Vec2> g_outline;  // scratch
std::vector<Vec2> g_fan;      // scratch

// Writes steps + 1 points, both ends included. steps must be above zero, as it is divided by.
void AppendArc(std::vector<Vec2>& out, Vec2 center, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        float angle = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        out.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
}

// Aims at one point per 6 pixels of the approximate perimeter: a 100 by 100 rectangle gives 314 /
// 6, so 52 steps. The limits keep small ellipses round and large ones affordable.
int EllipseSteps(const Rect& r) {
    float perimeter = PI * (r.width + r.height) / 2;
    return std::clamp(static_cast<int>(perimeter / 6), 16, 128);
}

}  // namespace

Sprite Sprite::Plain(Color color) {
    Sprite s;
    s.color = color;
    return s;
}

Sprite Sprite::Rounded(float radius, Color color) {
    Sprite s;
    s.shape = ESpriteShape::RoundedRect;
    s.cornerRadius = radius;
    s.color = color;
    return s;
}

Sprite Sprite::Circle(Color color) {
    Sprite s;
    s.shape = ESpriteShape::Circle;
    s.color = color;
    return s;
}

Sprite Sprite::Shape(std::string shapeName, Color color) {
    Sprite s;
    s.shape = ESpriteShape::Named;
    s.name = std::move(shapeName);
    s.color = color;
    return s;
}

Sprite Sprite::Picture(std::shared_ptr<const SpritePicture> drawing, Color color) {
    Sprite s;
    s.shape = ESpriteShape::Picture;
    s.picture = std::move(drawing);
    s.color = color;
    return s;
}

// Registering a name again replaces its outline, the built-in ones included. The outline needs at
// least one point, because FillFan reads the first.
void Sprite::RegisterShape(const std::string& shapeName, ShapeOutline outline) {
    Shapes()[shapeName] = std::move(outline);
}

bool Sprite::HasShape(const std::string& shapeName) {
    return Shapes().count(shapeName) != 0;
}

void Sprite::Outline(const Rect& r, float pixelsPerUnit, std::vector<Vec2>& out) const {
    out.clear();
    const Vec2 center = r.Center();
    switch (shape) {
        case ESpriteShape::RoundedRect: {
            // The radius cannot exceed half of either side, or opposite arcs would overlap. A
            // radius of 16 at 2 pixels per unit is 32, but in a rectangle 40 high it becomes 20.
            // Below half a pixel the corners are drawn square.
            float radius = std::min({cornerRadius * pixelsPerUnit, r.width / 2, r.height / 2});
            if (radius >= 0.5f) {
                const int steps = std::clamp(static_cast<int>(radius / 4), 2, 12);
                const float x0 = r.x + radius, x1 = r.x + r.width - radius;
                const float y0 = r.y + radius, y1 = r.y + r.height - radius;
                // The arcs run clockwise on screen from the top right corner. The straight edges
                // need no points of their own: they are the lines from the end of one arc to the
                // start of the next.
                AppendArc(out, {x1, y0}, radius, -PI / 2, 0, steps);
                AppendArc(out, {x1, y1}, radius, 0, PI / 2, steps);
                AppendArc(out, {x0, y1}, radius, PI / 2, PI, steps);
                AppendArc(out, {x0, y0}, radius, PI, 3 * PI / 2, steps);
                return;
            }
            break;
        }
        case ESpriteShape::Circle: {
            const int steps = EllipseSteps(r);
            for (int i = 0; i < steps; ++i) {
                float angle = 2 * PI * static_cast<float>(i) / static_cast<float>(steps);
                out.push_back(center + Vec2{std::cos(angle) * r.width / 2, std::sin(angle) * r.height / 2});
            }
            return;
        }
        case ESpriteShape::Named: {
            auto it = Shapes().find(name);
            if (it == Shapes().end()) break;
            for (Vec2 p : it->second) out.push_back({r.x + p.x * r.width, r.y + p.y * r.height});
            return;
        }
        case ESpriteShape::Rect:
        case ESpriteShape::Picture:
            break;
    }
    // Plain rectangles, pictures, tiny corner radii and unknown names all end here with the four
    // corners.
    out.push_back({r.x, r.y});
    out.push_back({r.x + r.width, r.y});
    out.push_back({r.x + r.width, r.y + r.height});
    out.push_back({r.x, r.y + r.height});
}

// The sprite's own colour is not applied here, so c must already include it, as in
// UIParticleEmitter::Draw.
void Sprite::Draw(IRenderBackend& backend, const Rect& r, Color c, float pixelsPerUnit,
                  float rotation) const {
    if (r.width <= 0 || r.height <= 0 || c.a <= 0) return;
    if (shape == ESpriteShape::Picture) {
        if (picture) picture->Draw(backend, r, c);
        return;
    }
    const bool turned = IsTurned(rotation);
    // A round circle looks the same at any angle, so it skips the turning and keeps the backend's
    // circle call. An ellipse does have to be turned.
    if (turned && !(shape == ESpriteShape::Circle && std::fabs(r.width - r.height) < 0.5f)) {
        DrawTurned(backend, r, c, pixelsPerUnit, rotation);
        return;
    }
    switch (shape) {
        case ESpriteShape::Rect:
            backend.FillRect(r, c);
            return;
        case ESpriteShape::Circle:
            if (std::fabs(r.width - r.height) < 0.5f) {
                backend.FillCircle(r.Center(), r.width / 2, c);
                return;
            }
            break;
        case ESpriteShape::Named:
            if (!HasShape(name)) {
                static std::unordered_set<std::string> reported;
                // insert reports whether the name is new, so a missing shape is logged once per
                // name and not at each draw.
                if (reported.insert(name).second)
                    Debug::LogError("No sprite shape named '" + name + "'; it is drawn as a rectangle");
                backend.FillRect(r, c);
                return;
            }
            break;
        case ESpriteShape::RoundedRect:
        case ESpriteShape::Picture:
            break;
    }
    Outline(r, pixelsPerUnit, g_outline);
    FillFan(backend, r.Center(), c);
}

void Sprite::DrawTurned(IRenderBackend& backend, const Rect& r, Color c, float pixelsPerUnit,
                        float rotation) const {
    // Goes back to Draw without a rotation, which therefore takes the straight path, logs the
    // missing name and cannot return here.
    if (shape == ESpriteShape::Named && !HasShape(name)) return Draw(backend, r, c, pixelsPerUnit);
    Outline(r, pixelsPerUnit, g_outline);
    const Vec2 center = r.Center();
    const float cs = std::cos(rotation), sn = std::sin(rotation);
    for (Vec2& p : g_outline) {
        const Vec2 d = p - center;
        // With y pointing down, a positive angle turns clockwise on screen: at a quarter turn the
        // offset (10, 0) becomes (0, 10), from right of the centre to below it.
        p = center + Vec2{cs * d.x - sn * d.y, sn * d.x + cs * d.y};
    }
    FillFan(backend, center, c);
}

// A fan from the centre fills any outline (in g_outline) that is star-shaped around it.
void Sprite::FillFan(IRenderBackend& backend, Vec2 center, Color c) {
    g_fan.clear();
    g_fan.push_back(center + FAN_NUDGE);
    g_fan.insert(g_fan.end(), g_outline.begin(), g_outline.end());
    // Repeating the first outline point closes the last triangle. A diamond is sent as 6 points:
    // the centre, its 4 corners and the first corner again.
    g_fan.push_back(g_outline.front());
    backend.FillPolygon(g_fan, c);
}

}  // namespace engine
