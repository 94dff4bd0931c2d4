/*
 * Drives a figure player from the component's frame callbacks: Awake sets it up, Update advances
 * its animation clock and LateUpdate turns the state into a pose. Drawing and screen bounds go
 * through the same figure-to-screen transform, so they agree.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

void SkeletonAnimation::Awake() {
    _player.Awake(startingAnimation, flipX);
}

void SkeletonAnimation::Update() {
    _player.State().Update(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void SkeletonAnimation::LateUpdate() {
    ApplyPose();
}

Affine2D SkeletonAnimation::FigureToScreen(const Camera& camera) const {
    // The camera is orthographic, so world to screen is affine: read it off three points.
    const Camera::ScreenMap toScreen = camera.WorldToScreen();
    Vec2 o = toScreen({0, 0});
    // Subtracting the image of the origin removes the translation, leaving ex and ey as the screen
    // images of the unit axes.
    Vec2 ex = toScreen({1, 0}) - o;
    Vec2 ey = toScreen({0, 1}) - o;
    Affine2D worldToScreen{ex.x, ex.y, ey.x, ey.y, o.x, o.y};
    return worldToScreen * transform().LocalToWorld();
}

void SkeletonAnimation::Draw(IRenderBackend& backend, const Camera& camera) const {
    _player.Figure().Draw(backend, FigureToScreen(camera), color);
}

std::optional<Rect> SkeletonAnimation::ScreenRect(const Camera& camera) const {
    return _player.Figure().ScreenBounds(FigureToScreen(camera));
}

}  // namespace engine
