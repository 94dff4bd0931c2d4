/*
 * Collects debug shapes in one static list and draws them from a render pass. The Add functions
 * build a Shape and hand it to Add, which drops it when the overlay is off, registers the pass on
 * first use and stamps an expiry time. Draw then projects the list through the main camera and
 * removes what has expired.
 */
#include "framework/Helper/DebugLineOverlay.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"

namespace Oxbrace {

namespace {
constexpr float LINE_THICKNESS = 2;  // pixels
}

bool DebugLineOverlay::Enabled() {
    // The build kind decides until SetEnabled is first called; from then on the explicit choice
    // wins, even false in a development build.
    return _enabledChosen ? _enabled : engine::Device::IsDevelopmentBuild();
}

void DebugLineOverlay::SetEnabled(bool enabled) {
    _enabled = enabled;
    _enabledChosen = true;
    if (!enabled) _shapes.clear();
}

void DebugLineOverlay::AddLine(engine::Vec3 from, engine::Vec3 to, engine::Color color, float duration,
                               bool depthTest) {
    Shape shape;
    shape.points = {from, to};
    shape.color = color;
    shape.depthTest = depthTest;
    Add(std::move(shape), duration);
}

void DebugLineOverlay::AddWireCircle(engine::Vec3 center, float radius, engine::Color color) {
    Shape shape;
    shape.kind = EShape::WireCircle;
    shape.points = {center};
    shape.radius = radius;
    shape.color = color;
    Add(std::move(shape), 0);
}

void DebugLineOverlay::AddFilledPolygon(std::vector<engine::Vec3> corners, engine::Color color) {
    Shape shape;
    shape.kind = EShape::FilledPolygon;
    shape.points = std::move(corners);
    shape.color = color;
    Add(std::move(shape), 0);
}

void DebugLineOverlay::Add(Shape shape, float duration) {
    if (!Enabled()) return;
    EnsurePass();
    // A negative duration counts as 0. A shape added at 10 s with duration 2 expires at 12 s; with
    // duration 0 it has expired by the next Draw, which still shows it because drawing comes
    // before removal.
    shape.expiresAt = engine::Time::UnscaledSeconds() + std::max(0.0f, duration);
    _shapes.push_back(std::move(shape));
}

void DebugLineOverlay::EnsurePass() {
    // A negative id means no pass yet. The pass stays registered after SetEnabled(false) and then
    // finds an empty list.
    if (_passId >= 0) return;
    _passId = engine::RenderSystem::AddPass(RENDER_PASS_PRIORITY,
                                            [](engine::IRenderBackend& backend) { Draw(backend); });
}

void DebugLineOverlay::Draw(engine::IRenderBackend& backend) {
    const engine::Camera* camera = engine::Camera::Main();
    const double now = engine::Time::UnscaledSeconds();
    // Without a main camera nothing is drawn, yet expired shapes still go, so the list cannot pile
    // up.
    if (camera) {
        std::vector<engine::Vec2> screen;
        for (const Shape& shape : _shapes) {
            screen.clear();
            for (const engine::Vec3& p : shape.points) screen.push_back(camera->WorldToScreenPoint(p.XY()));
            switch (shape.kind) {
                case EShape::Line:
                    backend.DrawLine(screen[0], screen[1], shape.color, LINE_THICKNESS);
                    break;
                case EShape::WireCircle:
                    // The radius is in world units and has to be scaled to pixels like the centre;
                    // the line thickness already is in pixels.
                    backend.DrawCircle(screen[0], shape.radius * camera->PixelsPerUnit(), shape.color,
                                       LINE_THICKNESS);
                    break;
                case EShape::FilledPolygon:
                    backend.FillPolygon(screen, shape.color);
                    break;
            }
        }
    }
    // A one-frame shape added before the frame's updates finished is still drawn by that frame.
    std::erase_if(_shapes, [now](const Shape& s) { return now >= s.expiresAt; });
}

}  // namespace Oxbrace
