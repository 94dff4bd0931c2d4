#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/UI/Collection/MyCollectionScroll.h"

namespace engine {
class Transform;
}

namespace Quillfen {

class MyCollectionSkillItemView;

// Every battle skill in table order. Showing the tab counts the skills that can be unlocked as seen.
class MyCollectionSkillScroll : public MyCollectionScroll {
public:
    const std::vector<engine::Ref<MyCollectionSkillItemView>>& ItemViews() const { return _itemViews; }

    // The skills tab's list on the collection's `card`.
    static MyCollectionSkillScroll& Build(engine::Transform* card);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    const engine::Template* _myCollectionSkillItemViewPf = nullptr;

    std::vector<engine::Ref<MyCollectionSkillItemView>> _itemViews;
};

}  // namespace Quillfen
