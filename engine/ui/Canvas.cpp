/*
 * Fits a root canvas to the screen and keeps each canvas registered with UISystem while it is
 * enabled. LayOut stores the scale on the root alone, and nested canvases read it from there.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// Incremented before use, so 0 means never enabled. Enabling a canvas again gives it a new, higher
// number.
uint64_t g_enableSequence = 0;
}

RectTransform* Canvas::GetRectTransform() const {
    return AsRect(&transform());
}

bool Canvas::IsRootCanvas() const {
    const GameObject* parent = gameObject().ParentObject();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    // Goes on to the top instead of stopping at the first canvas found, so the last one kept is
    // the outermost.
    for (const GameObject* go = gameObject().ParentObject(); go; go = go->ParentObject())
        if (const auto* canvas = go->GetComponent<Canvas>()) root = canvas;
    return *root;
}

float Canvas::ScaleFactor() const {
    return RootCanvas()._scaleFactor;
}

void Canvas::LayOut() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !IsRootCanvas()) return;
    const auto* scaler = GetComponent<CanvasScaler>();
    Vec2 screen = Screen::Size();
    float scale = scaler && scaler->IsActiveAndEnabled() ? scaler->ScaleFactorFor(screen) : 1;
    // Written as a negation so that NaN is caught along with zero and negatives, before the
    // division below.
    if (!(scale > 0)) scale = 1;
    // A 540 x 960 screen at scale 0.5 gives a rectangle of 1080 x 1920 units centred on pixel
    // (270, 480).
    Vec2 size = screen / scale;
    Vec2 center = screen / 2;
    Vec3 localScale{scale, scale, 1};
    // Compares the rectangle itself, not just the scale, so a change made to it elsewhere is put
    // right by the next call.
    bool same = scale == _scaleFactor && rect->LocalScale() == localScale && rect->SizeDelta() == size &&
                rect->AnchoredPosition() == center && rect->AnchorMin() == Vec2{} &&
                rect->AnchorMax() == Vec2{} && rect->Pivot() == Vec2{0.5f, 0.5f};
    if (same) return;
    _scaleFactor = scale;
    rect->SetLocalScale(localScale);
    rect->SetAnchors({}, {});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(center);
}

void Canvas::OnEnable() {
    if (!GetRectTransform())
        Debug::LogError("Canvas on '" + gameObject().Path() +
                        "' draws nothing: its object has no RectTransform");
    _enableSequence = ++g_enableSequence;
    UISystem::Register(*this);
    LayOut();
}

void Canvas::OnDisable() {
    UISystem::Unregister(*this);
}

}  // namespace engine
