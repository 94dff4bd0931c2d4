/*
 * Shows a long list with only as many row objects as the viewport needs. ReloadData, RefreshCells,
 * the scroll listener and LateUpdate all end in UpdateVisibleCells, which asks VisibleRange for
 * the indices in view, moves rows outside it from _visible to _spare, and fills the gaps from
 * _spare before calling cellFactory. Content and rows are anchored and pivoted at the top, so row
 * positions count downward from there.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

ScrollRect* RecyclingList::Scroll() const {
    if (ScrollRect* s = scrollRect.Get()) return s;
    return GetComponent<ScrollRect>();
}

void RecyclingList::SizeContent() {
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return;
    const float rows = static_cast<float>(_count);
    // Ten rows of 100 with spacing 10 and no padding give 1000 + 90 = 1090. The max keeps an empty
    // list from subtracting one spacing.
    const float height = paddingTop + paddingBottom + rows * cellHeight + std::max(0.0f, rows - 1) * spacing;
    content->SetAnchors({content->AnchorMin().x, 1}, {content->AnchorMax().x, 1});
    content->SetPivot({content->Pivot().x, 1});
    content->SetSizeWithCurrentAnchors(RectTransform::EAxis::Vertical, height);
}

bool RecyclingList::VisibleRange(int& first, int& last) const {
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    RectTransform* view = scroll ? scroll->ViewRect() : nullptr;
    const float stride = cellHeight + spacing;
    // Spacing may be negative as long as the stride, which divides below, stays positive.
    if (!content || !view || _count <= 0 || stride <= 0 || cellHeight <= 0) return false;

    std::array<Vec2, 4> corners;
    view->GetWorldCorners(corners);
    // Works in the content's own space, so scroll offset and canvas scale are already accounted
    // for.
    Affine2D toContent = content->LayoutToWorld().Inverse();
    float lo = toContent.Apply(corners[0]).y, hi = lo;
    for (Vec2 corner : corners) {
        float y = toContent.Apply(corner).y;
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    }
    Rect local = content->LocalRect();
    const float top = local.y + local.height;
    const float viewTop = top - hi, viewBottom = top - lo;  // distances down from the content's top
    // The first row whose bottom edge is below the view's top, and the last whose top edge is
    // above its bottom. For height 100, spacing 10, no padding and a view from 250 to 600 that is
    // rows 2 to 5; a row merely touching an edge doesn't count.
    first = static_cast<int>(std::floor((viewTop - paddingTop - cellHeight) / stride)) + 1;
    last = static_cast<int>(std::ceil((viewBottom - paddingTop) / stride)) - 1;
    first = std::max(first, 0);
    last = std::min(last, _count - 1);
    return first <= last;
}

void RecyclingList::Place(GameObject& cell, int index) const {
    auto* rect = dynamic_cast<RectTransform*>(&cell.transform());
    if (!rect) return;
    rect->SetAnchors({rect->AnchorMin().x, 1}, {rect->AnchorMax().x, 1});
    rect->SetPivot({rect->Pivot().x, 1});
    rect->SetSizeWithCurrentAnchors(RectTransform::EAxis::Vertical, cellHeight);
    // y points up, so rows go negative: index 3 with height 100, spacing 10 and top padding 20
    // lies at -350.
    rect->SetAnchoredPosition(
        {rect->AnchoredPosition().x, -(paddingTop + static_cast<float>(index) * (cellHeight + spacing))});
}

void RecyclingList::UpdateVisibleCells(bool rebindAll) {
    int first = 0, last = -1;
    const bool any = VisibleRange(first, last);

    // Retires rows before new ones are needed, so a row leaving at one end can serve the other in
    // the same pass. The index advances only past kept rows, because erase shifts the next one
    // into place.
    for (size_t i = 0; i < _visible.size();) {
        Cell& cell = _visible[i];
        if (!cell.object) {
            _visible.erase(_visible.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!any || cell.index < first || cell.index > last) {
            cell.object->SetActive(false);
            _spare.push_back(cell.object);
            _visible.erase(_visible.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Kept rows are bound again only on request; rows brought in below are bound regardless,
        // so none is bound twice in a pass.
        if (rebindAll && bindCell) bindCell(*cell.object, cell.index);
        ++i;
    }
    if (!any) return;

    ScrollRect* scroll = Scroll();
    // Both pointers are known to be set here, since VisibleRange returned true.
    RectTransform* content = scroll->content.Get();
    for (int index = first; index <= last; ++index) {
        bool shown = std::any_of(_visible.begin(), _visible.end(),
                                 [index](const Cell& c) { return c.index == index; });
        if (shown) continue;
        GameObject* object = nullptr;
        // Spare references may have lost their object; those are discarded until a live one turns
        // up.
        while (!object && !_spare.empty()) {
            object = _spare.back().Get();
            _spare.pop_back();
        }
        if (!object) {
            if (!cellFactory) {
                Debug::LogError("RecyclingList on '" + gameObject().Path() + "' has no cell factory");
                return;
            }
            object = &cellFactory(*content);
            if (object->transform().Parent() != content) object->transform().SetParent(content, false);
        }
        object->SetActive(true);
        Place(*object, index);
        _visible.push_back({object, index});
        if (bindCell) bindCell(*object, index);
    }
}

void RecyclingList::ReloadData(int count, float verticalNormalizedPosition) {
    _count = std::max(0, count);
    // The content gets its new height first, so the scroll position is applied to the new length.
    // Rows that stay in view are then bound again, as their index may now stand for other data.
    SizeContent();
    if (ScrollRect* scroll = Scroll()) scroll->SetVerticalNormalizedPosition(verticalNormalizedPosition);
    UpdateVisibleCells(true);
}

void RecyclingList::RefreshCells() {
    UpdateVisibleCells(true);
}

GameObject* RecyclingList::CellAt(int index) const {
    for (const Cell& cell : _visible)
        if (cell.index == index) return cell.object.Get();
    return nullptr;
}

void RecyclingList::Start() {
    if (ScrollRect* scroll = Scroll()) {
        // Remembers which ScrollRect was subscribed to, so OnDestroy removes the listener from
        // that one even if scrollRect is reassigned later.
        _listening = scroll;
        _listenerKey = scroll->onValueChanged.Add([this](Vec2) { UpdateVisibleCells(false); });
    }
}

void RecyclingList::LateUpdate() {
    // Doesn't rely on a scroll event, so a resized viewport is picked up as well.
    UpdateVisibleCells(false);
}

void RecyclingList::OnDestroy() {
    if (ScrollRect* scroll = _listening.Get()) scroll->onValueChanged.Remove(_listenerKey);
}

}  // namespace engine
