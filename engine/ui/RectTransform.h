#pragma once

#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectMask2D;

// The transform of a UI element: a rectangle placed by anchors on its parent's rectangle.
//
// UI space runs in canvas units with y pointing up; an overlay canvas's world space is the screen in
// pixels with the origin at the bottom-left, so a UI element's Position() is its pivot on screen.
// The anchors are fractions of the parent's rectangle; anchoredPosition is the pivot's offset from
// the point the anchors give (interpolated by the pivot); sizeDelta is how much larger the rectangle
// is than the span between the anchors. The transform's local position follows from these and is
// kept in step; moving the transform directly (SetLocalPosition, SetPosition, SetParent keeping the
// world position) is folded back into anchoredPosition.
class RectTransform : public Transform {
public:
    enum class EAxis { Horizontal, Vertical };

    RectTransform() { _isRect = true; }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const;
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    // Keeps anchoredPosition, so the rectangle moves around its pivot.
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);

    // The lower-left and upper-right corners relative to the anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // Makes the rectangle `size` long along the axis whatever its anchors are.
    void SetSizeWithCurrentAnchors(EAxis axis, float size);
    // Anchors at the parent's corners with no offsets: the element covers its parent.
    void StretchToParent();

    // The rectangle in its own space (pivot at the origin, y up); x, y is the lower-left corner.
    Rect LocalRect() const;
    Vec2 Size() const;

    // World positions of the corners: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(std::array<Vec2, 4>& out) const;
    // Where the rectangle lands on screen (pixels, origin top-left, y down); the bounding box when rotated.
    Rect ScreenRect() const;
    // The screen point in this rectangle's own space (as LocalRect); false when it cannot be mapped.
    bool ScreenPointToLocal(Vec2 screen, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screen) const;

    // Local-to-world from the layout values, correct even before the local position is brought in step.
    Affine2D LayoutToWorld() const;
    // Brings the transform's local position in step with the layout values.
    void Sync();
    // Sync for this element and every element below it (after a change of its size or pivot).
    void SyncTree();
    // Sync given the parent's rectangle size and pivot, for a walk down a tree that already knows them.
    void SyncWith(Vec2 parentSize, Vec2 parentPivot);

    // Set by the components that sit on this element while they are enabled.
    Graphic* AttachedGraphic() const { return _graphic; }
    CanvasGroup* AttachedGroup() const { return _group; }
    RectMask2D* AttachedMask() const { return _mask; }

private:
    friend class Graphic;
    friend class CanvasGroup;
    friend class RectMask2D;

    RectTransform* ParentRect() const;
    // Where the pivot sits, in the parent's space, when anchoredPosition is zero.
    Vec2 AnchorReference() const;
    Vec2 AnchorReference(Vec2 parentSize, Vec2 parentPivot) const;
    Vec2 EffectiveAnchoredPosition() const;
    void SyncChildren();

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{};
    Vec2 _sizeDelta{100, 100};

    // What the last sync wrote, so a move made through the plain transform can be told apart.
    const Transform* _syncedParent = nullptr;
    Vec2 _syncedLocal{};
    Vec2 _syncedReference{};

    Graphic* _graphic = nullptr;
    CanvasGroup* _group = nullptr;
    RectMask2D* _mask = nullptr;
};

// The transform as a RectTransform, or null: a flag test where a dynamic_cast would search the type
// (the UI asks this of every element it walks, every frame).
inline RectTransform* AsRect(Transform* t) {
    return t && t->IsRectTransform() ? static_cast<RectTransform*>(t) : nullptr;
}
inline const RectTransform* AsRect(const Transform* t) {
    return t && t->IsRectTransform() ? static_cast<const RectTransform*>(t) : nullptr;
}

}  // namespace engine
