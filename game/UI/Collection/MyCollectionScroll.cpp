/*
 * Lays out the items of a collection list in a grid and returns the list to its top after each
 * enable. Derived scrolls pass CreateItem a running index, and the cell's position and the
 * content's height are both worked out from that index. Items are anchored to the top centre of
 * the content, so x runs from the middle and y is negative downwards.
 */
#include "game/UI/Collection/MyCollectionScroll.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/Extensions/DelayExtension.h"

namespace Quillfen {

void MyCollectionScroll::OnEnable() {
    // The content has its new size only after this frame's layout, so the list is put at its top on
    // the next one.
    Oxbrace::DelayExtension::InvokeDelayFrame(*this, 1, [this] { ScrollToTop(); });
}

void MyCollectionScroll::ScrollToTop() {
    if (_scrollRect) _scrollRect->SetNormalizedPosition({1, 1});
}

engine::GameObject& MyCollectionScroll::CreateItem(const engine::Template* pf, int index,
                                                   const std::string& what) {
    if (!pf)
        throw std::logic_error("MyCollectionScroll \"" + gameObject().Name() + "\": no " + what +
                               " template is set");
    engine::RectTransform* content = _scrollRect ? _scrollRect->content.Get() : nullptr;
    if (!content)
        throw std::logic_error("MyCollectionScroll \"" + gameObject().Name() +
                               "\": the scroll view has no content");
    engine::GameObject& item = engine::Templates::Instantiate(*pf, content);

    // The index is divided by this, so a count below 1 is taken as 1.
    const int columns = std::max(1, _columns);
    const int column = index % columns, row = index / columns;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&item.transform())) {
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(_cellSize);
        // Centres the columns around zero: two columns of 900 with a spacing of 20 sit at -460 and
        // 460, a single column at 0.
        const float x =
            (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * (_cellSize.x + _spacing);
        // The pivot is the cell's centre, hence the half height: with cells 300 high and a spacing
        // of 20, row 0 is at -170 and row 1 at -490.
        const float y = -(_spacing + static_cast<float>(row) * (_cellSize.y + _spacing) + _cellSize.y / 2);
        rect->SetAnchoredPosition({x, y});
    }
    // Room for the rows down to this one with a gap above and below each: row 1 needs 20 + 2 * 320
    // = 660. The content only grows here, so a taller one keeps its height.
    const float height = _spacing + static_cast<float>(row + 1) * (_cellSize.y + _spacing);
    if (content->Size().y < height)
        content->SetSizeWithCurrentAnchors(engine::RectTransform::EAxis::Vertical, height);
    return item;
}

}  // namespace Quillfen
