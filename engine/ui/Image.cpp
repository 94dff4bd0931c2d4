/*
 * Draw chooses between four ways of showing the sprite: clipped to its rectangle, whole, cut along
 * one axis, or as a wedge around the centre. Linear fills shrink a plain rectangle directly and
 * clip other shapes, while radial fills build a polygon from the sprite's outline. The polygon
 * work uses buffers shared by all images, so two radial draws must not overlap.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr float TWO_PI = 2 * std::numbers::pi_v<float>;

// Refilled by each radial draw; they keep their capacity, so repeated draws seldom allocate.
std::vector<Vec2> g_outline;
std::vector<std::pair<float, Vec2>> g_corners;
std::vector<Vec2> g_wedge;

// fmod keeps the sign of its input, so a negative remainder is moved up a turn: -90 degrees
// becomes 270.
float Wrap(float angle) {
    angle = std::fmod(angle, TWO_PI);
    return angle < 0 ? angle + TWO_PI : angle;
}

// Where a ray from the centre leaves the outline (the nearest crossing), or the centre itself.
Vec2 RayExit(Vec2 center, float angle, const std::vector<Vec2>& outline) {
    Vec2 d{std::cos(angle), std::sin(angle)};
    float best = -1;
    for (size_t i = 0; i < outline.size(); ++i) {
        Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        Vec2 e = b - a;
        // Solves center + d * t = a + e * s with cross products. As d has length 1, t is the
        // distance from the centre, and s is the position along the edge from 0 to 1.
        float denom = d.x * e.y - d.y * e.x;
        // The ray runs parallel to this edge, or the edge has no length; dividing would blow up.
        if (std::fabs(denom) < 1e-9f) continue;
        Vec2 ac = a - center;
        float t = (ac.x * e.y - ac.y * e.x) / denom;
        float s = (ac.x * d.y - ac.y * d.x) / denom;
        // A positive t drops crossings behind the centre. The slack on s keeps a ray through a
        // corner from slipping between two edges.
        if (t > 0 && s >= -1e-5f && s <= 1 + 1e-5f && (best < 0 || t < best)) best = t;
    }
    return best < 0 ? center : center + d * best;
}

}  // namespace

void Image::SetFillAmount(float amount) {
    // clamp would let NaN through, since its comparisons are all false, so NaN is turned into 0
    // first.
    _fillAmount = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (RectTransform* rect = GetRectTransform()) rect->SetSizeDelta(sprite.nativeSize);
}

void Image::Draw(UIDrawContext& context) {
    Color c = DrawColor(context) * sprite.color;
    if (c.a <= 0) return;
    // Comes before the fill tests, so a picture ignores type and fill amount.
    if (sprite.shape == ESpriteShape::Picture) {
        // A picture may draw past its rectangle (a battlefield is larger than its miniature's frame).
        DrawWholeWithin(context, context.screenRect, c);
        return;
    }
    if (type == EType::Simple || _fillAmount >= 1) {
        if (Sprite::IsTurned(context.rotation)) {
            // A turned element: its own rectangle, turned about the centre of its bounds.
            const Rect own = Rect::FromCenter(context.screenRect.Center(), context.turnedSize);
            sprite.Draw(*context.backend, own, c, context.pixelsPerUnit, context.rotation);
            return;
        }
        sprite.Draw(*context.backend, context.screenRect, c, context.pixelsPerUnit);
        return;
    }
    if (_fillAmount <= 0) return;
    if (fillMethod == EFillMethod::Radial360)
        DrawRadialFill(context, c);
    else
        DrawLinearFill(context, c);
}

void Image::DrawLinearFill(UIDrawContext& context, Color c) const {
    Rect r = context.screenRect;
    Rect part = r;
    if (fillMethod == EFillMethod::Horizontal) {
        part.width = r.width * _fillAmount;
        // With x 100, width 200 and a fill of 0.25, the part is 50 wide and starts at 250.
        if (fillOrigin == ORIGIN_RIGHT) part.x = r.x + r.width - part.width;
    } else {
        part.height = r.height * _fillAmount;
        if (fillOrigin != ORIGIN_TOP) part.y = r.y + r.height - part.height;  // screen y grows downwards
    }
    if (sprite.shape == ESpriteShape::Rect) {
        context.backend->FillRect(part, c);
        return;
    }
    // Any other shape keeps its outline: draw it whole through a clip on the filled part.
    DrawWholeWithin(context, part, c);
}

void Image::DrawWholeWithin(UIDrawContext& context, const Rect& shown, Color c) const {
    // Intersected with the clip already in force, so a part never shows outside an enclosing mask.
    const Rect clip = context.clip ? shown.Intersection(*context.clip) : shown;
    if (clip.width <= 0 || clip.height <= 0) return;
    context.backend->SetClip(clip);
    sprite.Draw(*context.backend, context.screenRect, c, context.pixelsPerUnit);
    // Puts the surrounding clip back; otherwise whatever is drawn next would be cut to this part.
    context.backend->SetClip(context.clip);
}

void Image::DrawRadialFill(UIDrawContext& context, Color c) const {
    const Rect& r = context.screenRect;
    const Vec2 center = r.Center();
    sprite.Outline(r, context.pixelsPerUnit, g_outline);
    if (g_outline.size() < 3) return;

    // Screen y grows downwards, so a growing angle turns clockwise as seen.
    constexpr float START[] = {TWO_PI / 4, 0, -TWO_PI / 4, TWO_PI / 2};  // bottom, right, top, left
    // The clamp keeps an origin outside 0 to 3 from reading past the table.
    const float start = START[std::clamp(fillOrigin, 0, 3)];
    const float sweep = _fillAmount * TWO_PI;
    const float turn = fillClockwise ? 1.0f : -1.0f;

    g_corners.clear();
    for (Vec2 p : g_outline) {
        // Measures each corner from the start angle in the direction of the fill, so one test and
        // one ascending sort serve both directions.
        float along = Wrap(turn * (std::atan2(p.y - center.y, p.x - center.x) - start));
        // Corners on the start ray are left out, as are those at the end angle: the two RayExit
        // points stand for them.
        if (along > 0 && along < sweep) g_corners.emplace_back(along, p);
    }
    std::sort(g_corners.begin(), g_corners.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    g_wedge.clear();
    // The order traces the wedge's edge: centre, start point, corners swept, end point. A square
    // half filled clockwise from the top gives centre, top middle, top right, bottom right, bottom
    // middle.
    g_wedge.push_back(center + Sprite::FAN_NUDGE);
    g_wedge.push_back(RayExit(center, start, g_outline));
    for (const auto& corner : g_corners) g_wedge.push_back(corner.second);
    g_wedge.push_back(RayExit(center, start + turn * sweep, g_outline));
    context.backend->FillPolygon(g_wedge, c);
}

}  // namespace engine
