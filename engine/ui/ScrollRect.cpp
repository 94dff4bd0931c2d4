/*
 * Scrolls by changing the content's anchored position. Positions, bounds and offsets are measured
 * in the view's local space, and MoveContent alone converts a move into the space of the content's
 * parent. The drag handlers record a starting point and follow the pointer, while LateUpdate
 * measures speed during a drag, glides afterwards, pulls the content back inside its bounds and
 * reports changes. ClampOffset supplies the correction for dragging and gliding alike.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

namespace {
constexpr float EPSILON = 0.001f;
float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* view = ViewRect();
    if (!view) return {};
    Rect r = view->LocalRect();
    return {r.Min(), r.Max()};
}

// Takes the box around all four transformed corners, so content that is rotated or scaled relative
// to the view is still measured along the view's axes. Returns false, leaving out untouched, when
// there is no view or content.
bool ScrollRect::ContentBounds(Bounds& out) const {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (!view || !c) return false;
    std::array<Vec2, 4> corners;
    c->GetWorldCorners(corners);
    Affine2D toView = view->LayoutToWorld().Inverse();
    out.min = out.max = toView.Apply(corners[0]);
    for (Vec2 corner : corners) {
        Vec2 p = toView.Apply(corner);
        out.min = {std::min(out.min.x, p.x), std::min(out.min.y, p.y)};
        out.max = {std::max(out.max.x, p.x), std::max(out.max.y, p.y)};
    }
    // Content smaller than the view cannot scroll; it sits where its pivot puts it.
    Bounds viewBounds = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        float size = Axis(out.max, axis) - Axis(out.min, axis);
        float viewSize = Axis(viewBounds.max, axis) - Axis(viewBounds.min, axis);
        if (size < viewSize) {
            // With a view 100 high, content 40 high and pivot 1, grow is 60: min drops by 60 and
            // max stays, so clamping lines the content's top up with the top of the view.
            float grow = viewSize - size, pivot = Axis(c->Pivot(), axis);
            Axis(out.min, axis) -= grow * pivot;
            Axis(out.max, axis) += grow * (1 - pivot);
        }
    }
    return true;
}

Vec2 ScrollRect::ContentPositionInView() const {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (!view || !c) return {};
    return view->LayoutToWorld().Inverse().Apply(c->LayoutToWorld().Apply({0, 0}));
}

// The result is added to delta by the callers. An axis that is switched off gets no correction.
Vec2 ScrollRect::ClampOffset(Vec2 delta) const {
    Bounds bounds;
    if (!ContentBounds(bounds)) return {};
    Bounds view = ViewBounds();
    Vec2 offset{};
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        // Example: the view spans 0 to 100, the content 0 to 300, and delta is 20. Then lo is 20
        // and lowGap is -20, so the offset cancels the whole move.
        float lo = Axis(bounds.min, axis) + Axis(delta, axis),
              hi = Axis(bounds.max, axis) + Axis(delta, axis);
        float lowGap = Axis(view.min, axis) - lo;   // < 0: the content's low edge is inside the view
        float highGap = Axis(view.max, axis) - hi;  // > 0: the content's high edge is inside the view
        // Where both could close (content exactly the view's size), a list keeps its top and its left edge.
        float& out = Axis(offset, axis);
        if (axis == 1)
            out = highGap > EPSILON ? highGap : lowGap < -EPSILON ? lowGap : 0;
        else
            out = lowGap < -EPSILON ? lowGap : highGap > EPSILON ? highGap : 0;
    }
    return offset;
}

void ScrollRect::MoveContent(Vec2 delta) {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (!view || !c || delta.SqrLength() <= 0) return;
    // Both conversions use ApplyVector because delta is a direction and length; the translation of
    // either transform must not be added to it.
    Vec2 world = view->LayoutToWorld().ApplyVector(delta);
    Transform* parent = c->Parent();
    Affine2D parentToWorld;
    if (auto* parentRect = dynamic_cast<RectTransform*>(parent))
        parentToWorld = parentRect->LayoutToWorld();
    else if (parent)
        parentToWorld = parent->LocalToWorld();
    c->SetAnchoredPosition(c->AnchoredPosition() + parentToWorld.Inverse().ApplyVector(world));
}

// Example: a view from 0 to 100 and content from -50 to 250 hide 200 units, and 50 of them lie
// below the view, which gives 0.25.
Vec2 ScrollRect::NormalizedPosition() const {
    Bounds bounds;
    if (!ContentBounds(bounds)) return {};
    Bounds view = ViewBounds();
    Vec2 result{};
    for (int axis = 0; axis < 2; ++axis) {
        float hidden =
            (Axis(bounds.max, axis) - Axis(bounds.min, axis)) - (Axis(view.max, axis) - Axis(view.min, axis));
        if (hidden > EPSILON) Axis(result, axis) = (Axis(view.min, axis) - Axis(bounds.min, axis)) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    Bounds bounds;
    if (!ContentBounds(bounds)) return;
    Bounds view = ViewBounds();
    float hidden =
        (Axis(bounds.max, axis) - Axis(bounds.min, axis)) - (Axis(view.max, axis) - Axis(view.min, axis));
    if (hidden <= EPSILON) {
        // Nothing to scroll, but content that shrank is put back in place now, not at the next frame.
        MoveContent(ClampOffset({}));
        return;
    }
    value = std::clamp(value, 0.0f, 1.0f);
    // The inverse of NormalizedPosition: 0.25 with 200 hidden units and a view starting at 0 puts
    // the content's low edge at -50.
    float wantedMin = Axis(view.min, axis) - value * hidden;
    Vec2 delta{};
    Axis(delta, axis) = wantedMin - Axis(bounds.min, axis);
    MoveContent(delta);
}

// The second call measures the bounds afresh, after the first has moved the content. Velocity is
// cleared so that a running glide does not carry the content away from the requested position.
void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
    _velocity = {};
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedAxis(0, value);
    _velocity.x = 0;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedAxis(1, value);
    _velocity.y = 0;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    // If the pointer cannot be mapped into the view, _dragging stays unset and OnDrag ignores the
    // events that follow.
    if (!view || !content || !view->ScreenPointToLocal(eventData.position, _pointerStart)) return;
    _contentStart = ContentPositionInView();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    Vec2 pointer;
    if (!_dragging || !view || !view->ScreenPointToLocal(eventData.position, pointer)) return;
    // The target is worked out from the start of the drag, not from the last event, so clamped
    // movement does not add up: after overshooting an edge, the pointer must come back the same
    // distance before the content moves again.
    Vec2 delta = _contentStart + (pointer - _pointerStart) - ContentPositionInView();
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    MoveContent(delta + ClampOffset(delta));
}

// Velocity is kept, since LateUpdate turns it into the glide.
void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::OnEnable() {
    EnsureViewportClips();
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {};
    // Without this, a drag after re-enabling could measure its speed from a position stored before
    // the component was disabled.
    _hasPrevious = false;
}

void ScrollRect::EnsureViewportClips() {
    RectTransform* view = ViewRect();
    // Remembering the viewport limits the component lookup to the first call and to changes of
    // viewport, as LateUpdate comes here every time.
    if (!view || view == _clippedViewport) return;
    if (!view->gameObject().GetComponent<RectMask2D>()) view->gameObject().AddComponent<RectMask2D>();
    _clippedViewport = view;
}

void ScrollRect::LateUpdate() {
    EnsureViewportClips();
    if (!content) return;
    const float dt = Time::UnscaledDeltaTime();
    Vec2 position = ContentPositionInView();

    if (_dragging) {
        if (inertia && dt > 0 && _hasPrevious) {
            Vec2 measured = (position - _previousPosition) / dt;
            // Blends towards the measured speed to smooth out jitter. A step of 0.02 s takes a
            // fifth of the new value, and one of 0.1 s or longer takes it whole.
            _velocity = Vec2::Lerp(_velocity, measured, std::min(1.0f, dt * 10));
        }
    } else {
        if (inertia && dt > 0 && _velocity.SqrLength() > 0) {
            // Raising to the power dt makes the slowdown independent of frame rate: two steps of
            // 0.5 s multiply to the same factor as one of 1 s.
            float keep = std::pow(decelerationRate, dt);
            _velocity = _velocity * keep;
            if (std::fabs(_velocity.x) < 1) _velocity.x = 0;
            if (std::fabs(_velocity.y) < 1) _velocity.y = 0;
            if (!horizontal) _velocity.x = 0;
            if (!vertical) _velocity.y = 0;
            Vec2 delta = _velocity * dt;
            Vec2 offset = ClampOffset(delta);
            // A correction means that an edge was reached, so the glide ends on that axis and may
            // go on along the other.
            if (offset.x != 0) _velocity.x = 0;
            if (offset.y != 0) _velocity.y = 0;
            MoveContent(delta + offset);
        } else if (!inertia) {
            _velocity = {};
        }
        // The content may have changed size: keep it within its bounds.
        MoveContent(ClampOffset({}));
        position = ContentPositionInView();
    }
    _previousPosition = position;
    _hasPrevious = true;

    Vec2 normalized = NormalizedPosition();
    // The stored value starts at (-1, -1), outside the usual 0 to 1 range, so listeners normally
    // hear of the initial position too. It is updated before the call, and a listener that scrolls
    // is answered in the next LateUpdate.
    if (normalized != _previousNormalized) {
        _previousNormalized = normalized;
        onValueChanged.Invoke(normalized);
    }
}

}  // namespace engine
