#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "engine/render/DrawCall.h"

namespace e2e {

// What a headless frame shows inside a screen rectangle, pixel by pixel, as a player sees it at that
// size: the frame's shapes filled in their order (with their clips and transparency) over black, one
// sample at each pixel's centre. Text is left out, so two places can be compared by their pictures.
class Picture {
public:
    int width = 0, height = 0;
    std::vector<engine::Color> pixels;  // rows from the top

    static Picture Of(std::span<const engine::DrawCall> frame, const engine::Rect& area) {
        Picture p;
        p.width = std::max(1, static_cast<int>(std::lround(area.width)));
        p.height = std::max(1, static_cast<int>(std::lround(area.height)));
        p.pixels.assign(static_cast<size_t>(p.width * p.height), engine::Color{0, 0, 0, 1});
        std::optional<engine::Rect> clip;
        for (const engine::DrawCall& call : frame) {
            using K = engine::DrawCall::EKind;
            if (call.kind == K::SetClip) clip = call.rect;
            if (call.kind == K::ClearClip) clip.reset();
            if (call.kind == K::SetClip || call.kind == K::ClearClip || call.kind == K::DrawText) continue;
            if (!Bounds(call).Overlaps(area)) continue;
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x) {
                    const engine::Vec2 at{area.x + static_cast<float>(x) + 0.5f,
                                          area.y + static_cast<float>(y) + 0.5f};
                    if ((clip && !clip->Contains(at)) || !Covers(call, at)) continue;
                    engine::Color& c = p.pixels[static_cast<size_t>(y * p.width + x)];
                    const float a = call.color.a;
                    c = {c.r + (call.color.r - c.r) * a, c.g + (call.color.g - c.g) * a,
                         c.b + (call.color.b - c.b) * a, 1};
                }
        }
        return p;
    }

    // How far apart two pictures of one size are: the mean distance of their pixels' colours, 0 for the
    // same picture, 1 for black against white everywhere.
    float DifferenceFrom(const Picture& other) const {
        if (other.width != width || other.height != height || pixels.empty()) return 1;
        double sum = 0;
        for (size_t i = 0; i < pixels.size(); ++i) {
            const engine::Color a = pixels[i], b = other.pixels[i];
            sum += (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b)) / 3;
        }
        return static_cast<float>(sum / static_cast<double>(pixels.size()));
    }

    // Where the picture shows something on what is behind it (the colour at its first pixel), in screen
    // pixels of `area`, the rectangle it was taken of; nothing when it shows only that.
    std::optional<engine::Rect> InkIn(const engine::Rect& area) const {
        const engine::Color behind = pixels.front();
        std::optional<engine::Rect> ink;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const engine::Color c = pixels[static_cast<size_t>(y * width + x)];
                if (std::max({std::fabs(c.r - behind.r), std::fabs(c.g - behind.g),
                              std::fabs(c.b - behind.b)}) < 0.05f)
                    continue;
                const engine::Rect pixel{area.x + static_cast<float>(x), area.y + static_cast<float>(y), 1,
                                         1};
                ink = ink ? ink->Union(pixel) : pixel;
            }
        return ink;
    }

    // The share of pixels a player sees differ: where one channel differs by more than `by`.
    float ShareDifferentFrom(const Picture& other, float by = 0.2f) const {
        if (other.width != width || other.height != height || pixels.empty()) return 1;
        size_t differing = 0;
        for (size_t i = 0; i < pixels.size(); ++i) {
            const engine::Color a = pixels[i], b = other.pixels[i];
            differing +=
                std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}) > by ? 1 : 0;
        }
        return static_cast<float>(differing) / static_cast<float>(pixels.size());
    }

private:
    static engine::Rect Bounds(const engine::DrawCall& call) {
        using K = engine::DrawCall::EKind;
        if (call.kind == K::FillRect || call.kind == K::DrawRect) return call.rect;
        if (call.kind == K::FillCircle || call.kind == K::DrawCircle) {
            const float r = call.radius + call.thickness;
            return engine::Rect::FromCenter(call.points.front(), {2 * r, 2 * r});
        }
        engine::Rect box{call.points.front().x, call.points.front().y, 0, 0};
        for (engine::Vec2 p : call.points) box = box.Union({p.x, p.y, 0, 0});
        const float pad = call.thickness;
        return {box.x - pad, box.y - pad, box.width + 2 * pad, box.height + 2 * pad};
    }
    static float DistanceToSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
        const engine::Vec2 ab = b - a;
        const float length = ab.x * ab.x + ab.y * ab.y;
        float t = length > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length : 0;
        t = std::clamp(t, 0.0f, 1.0f);
        const engine::Vec2 d = p - (a + ab * t);
        return std::sqrt(d.x * d.x + d.y * d.y);
    }
    static bool Covers(const engine::DrawCall& call, engine::Vec2 at) {
        using K = engine::DrawCall::EKind;
        switch (call.kind) {
            case K::FillRect:
                return call.rect.Contains(at);
            case K::DrawRect: {
                const engine::Rect& r = call.rect;
                const float t = call.thickness;
                return r.Contains(at) &&
                       !engine::Rect{r.x + t, r.y + t, r.width - 2 * t, r.height - 2 * t}.Contains(at);
            }
            case K::FillCircle: {
                const engine::Vec2 d = at - call.points.front();
                return d.x * d.x + d.y * d.y <= call.radius * call.radius;
            }
            case K::DrawCircle: {
                const engine::Vec2 d = at - call.points.front();
                return std::fabs(std::sqrt(d.x * d.x + d.y * d.y) - call.radius) <= call.thickness / 2;
            }
            case K::DrawLine:
                return DistanceToSegment(at, call.points[0], call.points[1]) <= call.thickness / 2;
            case K::FillPolygon: {
                bool inside = false;  // even-odd over the outline
                const auto& pts = call.points;
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
                    if ((pts[i].y > at.y) != (pts[j].y > at.y) &&
                        at.x < (pts[j].x - pts[i].x) * (at.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                        inside = !inside;
                return inside;
            }
            default:
                return false;
        }
    }
};

}  // namespace e2e
