/*
 * Moves an animated figure through the frame: Awake sets the player up, Update advances its
 * animation state, LateUpdate turns that state into a pose, and Draw maps the posed figure onto
 * the element's screen rectangle.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SkeletonGraphic::Awake() {
    _player.Awake(startingAnimation, flipX);
}

void SkeletonGraphic::Update() {
    _player.State().Update(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void SkeletonGraphic::LateUpdate() {
    ApplyPose();
}

void SkeletonGraphic::Draw(UIDrawContext& context) {
    _drawnAt.reset();
    RectTransform* rect = GetRectTransform();
    if (!rect || !context.backend) return;
    Color tint = DrawColor(context);
    if (tint.a <= 0) return;
    const Rect& r = context.screenRect;
    Vec2 pivot = rect->Pivot();
    // Screen y grows downwards, so the figure's up becomes minus y.
    float scale = referencePixelsPerUnit * context.pixelsPerUnit;
    // Pivot y counts from the bottom, hence 1 - pivot.y: a pivot of (0.5, 0) in a rectangle at y
    // 100 with height 200 puts the origin at y 300.
    Affine2D figureToScreen{scale, 0, 0, -scale, r.x + pivot.x * r.width, r.y + (1 - pivot.y) * r.height};
    _player.Figure().Draw(*context.backend, figureToScreen, tint);
    _drawnAt = figureToScreen;
}

}  // namespace engine
