#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    _data = std::move(data);
    if (_awake) Initialize(true);
}

void SkeletonAnimation::Initialize(bool overwrite) {
    if (_initialized && !overwrite) return;
    _initialized = true;
    _state.SetData(_data);
    _skeleton.SetData(_data);
    if (_data && !startingAnimation.empty()) {
        const SkeletonData::Animation* a = _data->FindAnimation(startingAnimation);
        _state.SetAnimation(startingAnimation, a ? a->loop : false);
    }
    ApplyPose();
}

void SkeletonAnimation::ApplyPose() {
    _skeleton.flipX = flipX;
    _state.Apply(_skeleton);
}

void SkeletonAnimation::Awake() {
    _awake = true;
    Initialize(false);
}

void SkeletonAnimation::Update() { _state.Update(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void SkeletonAnimation::LateUpdate() { ApplyPose(); }

Affine2D SkeletonAnimation::FigureToScreen(const Camera& camera) const {
    // The camera is orthographic, so world to screen is affine: read it off three points.
    Vec2 o = camera.WorldToScreenPoint({0, 0});
    Vec2 ex = camera.WorldToScreenPoint({1, 0}) - o;
    Vec2 ey = camera.WorldToScreenPoint({0, 1}) - o;
    Affine2D worldToScreen{ex.x, ex.y, ey.x, ey.y, o.x, o.y};
    return worldToScreen * transform().LocalToWorld();
}

void SkeletonAnimation::Draw(IRenderBackend& backend, const Camera& camera) const {
    _skeleton.Draw(backend, FigureToScreen(camera), color);
}

std::optional<Rect> SkeletonAnimation::ScreenRect(const Camera& camera) const {
    return _skeleton.ScreenBounds(FigureToScreen(camera));
}

}  // namespace engine
