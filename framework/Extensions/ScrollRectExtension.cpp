/*
 * Works out where a scroll view must stand to centre a point or an item, and can move it there.
 * The item overload converts the item's centre into a content point and passes it to the point
 * overload, which holds the scrolling rules. The Focus functions only apply the result.
 */
#include "framework/Extensions/ScrollRectExtension.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"

namespace Oxbrace {

namespace {

const engine::RectTransform& ContentOf(const engine::ScrollRect& scrollView) {
    if (!scrollView.content)
        throw std::invalid_argument("scroll view '" + scrollView.Name() + "' has no content to focus in");
    return *scrollView.content;
}

const engine::RectTransform& ViewportOf(const engine::ScrollRect& scrollView,
                                        const engine::RectTransform& content) {
    // dynamic_cast turns a null parent into null, so content without a parent is refused below
    // too.
    const auto* viewport = dynamic_cast<const engine::RectTransform*>(content.Parent());
    if (!viewport)
        throw std::invalid_argument("scroll view '" + scrollView.Name() + "': the parent of its content '" +
                                    content.Name() + "' is not a UI rectangle");
    return *viewport;
}

// The view's near edge belongs half a viewport before the focus, and dividing by the scrollable
// length normalises it. With content 1000, viewport 200 and scale 1, focus 500 gives 400 / 800 =
// 0.5, while focus 50 gives a negative value, clamped to 0.
float FocusAxis(float focus, float scale, float content, float viewport) {
    return std::clamp((focus * scale - viewport * 0.5f) / (content * scale - viewport), 0.0f, 1.0f);
}

}  // namespace

engine::Vec2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView, engine::Vec2 focusPoint) {
    const engine::RectTransform& content = ContentOf(scrollView);
    const engine::Vec2 contentSize = content.Size();
    const engine::Vec2 viewportSize = ViewportOf(scrollView, content).Size();
    const engine::Vec3 scale = content.LocalScale();
    engine::Vec2 result = scrollView.NormalizedPosition();
    // The strict comparison keeps FocusAxis's divisor above zero.
    if (scrollView.horizontal && contentSize.x * scale.x > viewportSize.x)
        result.x = FocusAxis(focusPoint.x, scale.x, contentSize.x, viewportSize.x);
    if (scrollView.vertical && contentSize.y * scale.y > viewportSize.y)
        result.y = FocusAxis(focusPoint.y, scale.y, contentSize.y, viewportSize.y);
    return result;
}

engine::Vec2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                            const engine::RectTransform& item) {
    const engine::RectTransform& content = ContentOf(scrollView);
    // Going through world space lets the item sit at any depth below the content.
    const engine::Vec2 world = item.TransformPoint(item.LocalRect().Center());
    const engine::Vec2 inContent = content.InverseTransformPoint(world);
    const engine::Vec2 size = content.Size();
    const engine::Vec2 pivot = content.Pivot();
    // The converted point is relative to the content's pivot, while the other overload counts from
    // the lower-left corner. With width 1000 and pivot 0.5, x = -100 becomes 400.
    return CalculateFocusedScrollPosition(scrollView,
                                          inContent + engine::Vec2{size.x * pivot.x, size.y * pivot.y});
}

void FocusAtPoint(engine::ScrollRect& scrollView, engine::Vec2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void FocusOnItem(engine::ScrollRect& scrollView, const engine::RectTransform& item) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

}  // namespace Oxbrace
