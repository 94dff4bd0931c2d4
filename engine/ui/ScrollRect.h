#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A scroll view: dragging moves `content` inside `viewport`, never past its edges. The viewport clips
// what lies outside it (a RectMask2D is added to it when missing). Drags start on any raycast target
// below the scroll view that does not drag by itself, its own background image included.
// Scrolling is possible only along an axis where the content is larger than the viewport.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object's rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of the speed left after one second of gliding

    // Raised after the content moved, from LateUpdate, with the new normalised position.
    Event<Vec2> onValueChanged;

    // 0 shows the left or bottom end of the content, 1 the right or top end. 0 on an axis that cannot scroll.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }
    RectTransform* ViewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
    };

    // Both in the viewport's space; the content's is grown to the viewport's size around its pivot.
    bool ContentBounds(Bounds& out) const;
    Bounds ViewBounds() const;
    Vec2 ContentPositionInView() const;
    // How far the content must move, after moving by delta, to stay within its bounds.
    Vec2 ClampOffset(Vec2 delta) const;
    // Moves the content by delta, given in the viewport's space.
    void MoveContent(Vec2 delta);
    void SetNormalizedAxis(int axis, float value);
    void EnsureViewportClips();

    bool _dragging = false;
    Vec2 _pointerStart;
    Vec2 _contentStart;
    Vec2 _velocity;
    Vec2 _previousPosition;
    bool _hasPrevious = false;
    Vec2 _previousNormalized{-1, -1};
    const RectTransform* _clippedViewport = nullptr;
};

}  // namespace engine
