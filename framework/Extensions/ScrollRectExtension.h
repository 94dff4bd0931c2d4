#pragma once

#include "engine/math/Vec.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Oxbrace {

// The normalised position that brings focusPoint (in the content's space, from its lower-left corner)
// to the middle of the view, clamped to the content's ends. An axis that is off or cannot scroll keeps
// its current position. The content's parent is the viewport; a view without content, or whose
// content's parent is not a UI rectangle, raises std::invalid_argument saying which.
engine::Vec2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView, engine::Vec2 focusPoint);
// The same for the centre of item, which lies anywhere below the content.
engine::Vec2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                            const engine::RectTransform& item);

// Jump there at once, without animation.
void FocusAtPoint(engine::ScrollRect& scrollView, engine::Vec2 focusPoint);
void FocusOnItem(engine::ScrollRect& scrollView, const engine::RectTransform& item);

}  // namespace Oxbrace
