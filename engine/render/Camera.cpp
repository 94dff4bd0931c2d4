/*
 * Enabled cameras list themselves here for Main to choose from; the rest turns screen pixels back
 * into world positions.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* c : EnabledCameras())
        if (!best || c->depth < best->depth) best = c;
    return best;
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    Vec2 eye = transform().Position().XY();
    float ppu = PixelsPerUnit();
    // Screen y runs down, hence the minus: at height 1000 and size 5, ppu is 100 and y 0 gives
    // eye.y + 5.
    return {eye.x + (screen.x - Screen::Width() / 2.0f) / ppu,
            eye.y - (screen.y - Screen::Height() / 2.0f) / ppu};
}

Rect Camera::WorldBounds() const {
    Vec2 a = ScreenToWorldPoint({0, 0});
    Vec2 b = ScreenToWorldPoint(Screen::Size());
    return Rect::FromCorners(a, b);
}

}  // namespace engine
