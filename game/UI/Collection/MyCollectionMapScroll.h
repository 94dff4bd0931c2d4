#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/UI/Collection/MyCollectionScroll.h"

namespace Quillfen {

class MyCollectionMapItemView;

// Every map in table order. Showing the tab counts the maps the player has as seen.
class MyCollectionMapScroll : public MyCollectionScroll {
public:
    const engine::Template* _myCollectionMapItemViewPf = nullptr;

    const std::vector<engine::Ref<MyCollectionMapItemView>>& ItemViews() const { return _itemViews; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<engine::Ref<MyCollectionMapItemView>> _itemViews;
};

}  // namespace Quillfen
