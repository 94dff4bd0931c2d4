#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/UI/Collection/MyCollectionScroll.h"

namespace Quillfen {

class MyCollectionSkillItemView;

// Every battle skill in table order. Showing the tab counts the skills that can be unlocked as seen.
class MyCollectionSkillScroll : public MyCollectionScroll {
public:
    const engine::Template* _myCollectionSkillItemViewPf = nullptr;

    const std::vector<engine::Ref<MyCollectionSkillItemView>>& ItemViews() const { return _itemViews; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<engine::Ref<MyCollectionSkillItemView>> _itemViews;
};

}  // namespace Quillfen
