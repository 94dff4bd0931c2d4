/*
 * Derives a UI rectangle's size and position from its anchors, pivot and offsets and its parent's
 * size. Sync writes the resulting local position and remembers it, which lets
 * EffectiveAnchoredPosition recognise a move made directly on the transform. Setters therefore
 * sync first, to absorb such a move under the old values, then change a value and sync again,
 * including the subtree where size or pivot may matter. Sizes are not cached: Size walks up the
 * parents on each call.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/render/Screen.h"

namespace engine {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
}  // namespace

RectTransform* RectTransform::ParentRect() const {
    return AsRect(Parent());
}

Vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    Vec2 parentSize = parent ? parent->Size() : Vec2{};
    // A parent 800 wide with anchors 0.25 and 0.75 and a sizeDelta of -20 gives 380. Without a
    // parent rectangle the size is sizeDelta alone.
    return Mul(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
}

Rect RectTransform::LocalRect() const {
    Vec2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference(Vec2 parentSize, Vec2 parentPivot) const {
    // The parent's pivot is the origin of its space. With width 800, parent pivot 0.5, anchors 0
    // to 1 and own pivot 0.25, x is -400 + 200 = -200.
    return -Mul(parentPivot, parentSize) + Mul(Lerp(_anchorMin, _anchorMax, _pivot), parentSize);
}

Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    return parent ? AnchorReference(parent->Size(), parent->_pivot) : Vec2{};
}

Vec2 RectTransform::EffectiveAnchoredPosition() const {
    Vec2 local = LocalPosition().XY();
    bool movedOutside = local != _syncedLocal;
    // Subtracts the reference of the last sync, not a fresh one: the parent may have been resized
    // since, and the move was made against the old layout.
    if (Parent() == _syncedParent) return movedOutside ? local - _syncedReference : _anchoredPosition;
    // New parent: a transform that kept its world place was moved; one that kept its local values keeps
    // its anchored position, as a freshly made child does.
    return movedOutside ? local - AnchorReference() : _anchoredPosition;
}

Vec2 RectTransform::AnchoredPosition() const {
    return EffectiveAnchoredPosition();
}

void RectTransform::SyncWith(Vec2 parentSize, Vec2 parentPivot) {
    // Must be read before the local position and the _synced fields are overwritten, or an outside
    // move would be lost.
    Vec2 anchored = EffectiveAnchoredPosition();
    Vec2 reference = AnchorReference(parentSize, parentPivot);
    Vec2 local = reference + anchored;
    _anchoredPosition = anchored;
    SetLocalPosition({local, LocalPosition().z});
    _syncedParent = Parent();
    _syncedLocal = local;
    _syncedReference = reference;
}

void RectTransform::Sync() {
    const RectTransform* parent = ParentRect();
    if (parent)
        SyncWith(parent->Size(), parent->_pivot);
    else
        SyncWith({}, {});
}

void RectTransform::SyncChildren() {
    Vec2 size = Size();
    for (Transform* child : Children()) {
        if (auto* rect = AsRect(child)) {
            // Hands down the size already known, sparing each child the walk up. A child that is
            // no RectTransform is skipped along with everything below it.
            rect->SyncWith(size, _pivot);
            rect->SyncChildren();
        }
    }
}

void RectTransform::SyncTree() {
    Sync();
    SyncChildren();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    Sync();
    _anchorMin = v;
    SyncTree();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    Sync();
    _anchorMax = v;
    SyncTree();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Sync();
    _anchorMin = min;
    _anchorMax = max;
    SyncTree();
}

void RectTransform::SetPivot(Vec2 v) {
    Sync();
    _pivot = v;
    SyncTree();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    // Without this, a pending outside move would win over v in the Sync below. Children depend
    // only on this element's size and pivot, so they need no sync here.
    Sync();
    _anchoredPosition = v;
    Sync();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    Sync();
    _sizeDelta = v;
    SyncTree();
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Mul(_sizeDelta, _pivot);
}

Vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Mul(_sizeDelta, Vec2{1, 1} - _pivot);
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Sync();
    Vec2 offset = v - OffsetMin();
    _sizeDelta -= offset;
    // Shifts the pivot so that the upper-right corner stays put. With pivot 0.5, anchored position
    // 10 and sizeDelta 100, the offsets are -40 and 60; setting the minimum to -20 gives size 80
    // and position 20, and the maximum is still 60.
    _anchoredPosition += Mul(offset, Vec2{1, 1} - _pivot);
    SyncTree();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Sync();
    Vec2 offset = v - OffsetMax();
    _sizeDelta += offset;
    _anchoredPosition += Mul(offset, _pivot);
    SyncTree();
}

void RectTransform::SetSizeWithCurrentAnchors(EAxis axis, float size) {
    const RectTransform* parent = ParentRect();
    Vec2 parentSize = parent ? parent->Size() : Vec2{};
    Vec2 delta = _sizeDelta;
    // Solves Size for sizeDelta: 300 wanted over an anchor span of 400 gives -100.
    if (axis == EAxis::Horizontal)
        delta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    else
        delta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
    SetSizeDelta(delta);
}

void RectTransform::StretchToParent() {
    Sync();
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = {};
    _anchoredPosition = {};
    SyncTree();
}

Affine2D RectTransform::LayoutToWorld() const {
    Vec3 scale = LocalScale();
    Affine2D local =
        Affine2D::TRS(AnchorReference() + EffectiveAnchoredPosition(), LocalRotationZ(), {scale.x, scale.y});
    const Transform* parent = Parent();
    if (!parent) return local;
    // Stays on layout values up the chain of rectangles and turns to the stored transform at the
    // first ancestor that isn't one.
    if (const auto* rect = AsRect(parent)) return rect->LayoutToWorld() * local;
    return parent->LocalToWorld() * local;
}

void RectTransform::GetWorldCorners(std::array<Vec2, 4>& out) const {
    Rect r = LocalRect();
    Affine2D m = LayoutToWorld();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

Rect RectTransform::ScreenRect() const {
    std::array<Vec2, 4> corners;
    GetWorldCorners(corners);
    auto height = static_cast<float>(Screen::Height());
    Vec2 lo{corners[0].x, height - corners[0].y}, hi = lo;
    // Rotation and the y flip change which corner is the extreme one, so all four are compared.
    for (Vec2 c : corners) {
        Vec2 s{c.x, height - c.y};
        lo = {std::fmin(lo.x, s.x), std::fmin(lo.y, s.y)};
        hi = {std::fmax(hi.x, s.x), std::fmax(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ScreenPointToLocal(Vec2 screen, Vec2& local) const {
    Affine2D m = LayoutToWorld();
    // A scale of zero on an axis makes the matrix impossible to invert; local is then left
    // untouched.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    local = m.Inverse().Apply({screen.x, static_cast<float>(Screen::Height()) - screen.y});
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    return ScreenPointToLocal(screen, local) && LocalRect().Contains(local);
}

}  // namespace engine
