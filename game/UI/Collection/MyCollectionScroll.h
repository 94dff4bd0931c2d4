#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "game/UI/Collection/ECollectionTabType.h"

namespace engine {
class GameObject;
class Transform;
class ScrollRect;
struct Template;
}  // namespace engine

namespace Quillfen {

// The list of one collection tab. Its items are made once, when the scroll wakes, and laid out in a
// grid of `_columns` cells from the top of the content; each time the tab is shown the list returns
// to its top.
class MyCollectionScroll : public engine::Component {
public:
    ECollectionTabType TabType() const { return _tabType; }

protected:
    // A vertical scroll view of `columns` cells of `cellSize` under the tabs of the collection's `card`,
    // whose content grows downwards from its top: the list each tab's scroll is built on.
    template <class TScroll>
    static TScroll& BuildList(engine::Transform* card, const std::string& name, ECollectionTabType type,
                              int columns, engine::Vec2 cellSize);

    // Derived scrolls run this first.
    void OnEnable() override;

    // An item made from `pf` as the index-th cell of the grid; the content grows to hold it. Throws
    // std::logic_error when the template is not set, naming the scroll.
    engine::GameObject& CreateItem(const engine::Template* pf, int index, const std::string& what);

private:
    ECollectionTabType _tabType = ECollectionTabType::Ranger;
    engine::Ref<engine::ScrollRect> _scrollRect;
    int _columns = 1;
    engine::Vec2 _cellSize{900, 300};
    float _spacing = 20;

    void ScrollToTop();
};

}  // namespace Quillfen
