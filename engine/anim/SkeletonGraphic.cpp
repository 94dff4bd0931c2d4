#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    _data = std::move(data);
    if (_awake) Initialize(true);
}

void SkeletonGraphic::Initialize(bool overwrite) {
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

void SkeletonGraphic::ApplyPose() {
    _skeleton.flipX = flipX;
    _state.Apply(_skeleton);
}

void SkeletonGraphic::Awake() {
    _awake = true;
    Initialize(false);
}

void SkeletonGraphic::Update() { _state.Update(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void SkeletonGraphic::LateUpdate() { ApplyPose(); }

void SkeletonGraphic::Draw(UIDrawContext& context) {
    RectTransform* rect = GetRectTransform();
    if (!rect || !context.backend) return;
    Color tint = DrawColor(context);
    if (tint.a <= 0) return;
    const Rect& r = context.screenRect;
    Vec2 pivot = rect->Pivot();
    // Screen y grows downwards, so the figure's up becomes minus y.
    float scale = referencePixelsPerUnit * context.pixelsPerUnit;
    Affine2D figureToScreen{scale, 0, 0, -scale, r.x + pivot.x * r.width, r.y + (1 - pivot.y) * r.height};
    _skeleton.Draw(*context.backend, figureToScreen, tint);
}

}  // namespace engine
