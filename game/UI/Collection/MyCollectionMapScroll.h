#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/UI/Collection/MyCollectionScroll.h"

namespace engine {
class Transform;
}

namespace Quillfen {

class MyCollectionMapItemView;

// Every map in table order. Showing the tab counts the maps the player has as seen.
class MyCollectionMapScroll : public MyCollectionScroll {
public:
    const std::vector<engine::Ref<MyCollectionMapItemView>>& ItemViews() const { return _itemViews; }

    // The maps tab's list on the collection's `card`.
    static MyCollectionMapScroll& Build(engine::Transform* card);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    const engine::Template* _myCollectionMapItemViewPf = nullptr;

    std::vector<engine::Ref<MyCollectionMapItemView>> _itemViews;
};

}  // namespace Quillfen
