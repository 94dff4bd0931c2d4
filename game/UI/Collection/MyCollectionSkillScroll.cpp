/*
 * Makes the skill cards once, on waking, and refreshes them each time the tab is enabled. Each
 * card points into the skill table, so its rows must not move while the cards exist.
 */
#include "game/UI/Collection/MyCollectionSkillScroll.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/Skill/SkillConfigSO.h"
#include "game/Skill/SkillManager.h"
#include "game/UI/Collection/MyCollectionSkillItemView.h"

namespace Quillfen {

void MyCollectionSkillScroll::Awake() {
    const SkillConfigSO* table = SkillManager::I()->GetSkillConfigSO();
    if (!table) return;
    for (const SkillData& row : table->SkillDatas()) {
        // Counting the kept cards gives the next free cell, so a skipped item leaves no gap in the
        // grid.
        engine::GameObject& go =
            CreateItem(_myCollectionSkillItemViewPf, static_cast<int>(_itemViews.size()), "skill item");
        auto* item = go.GetComponent<MyCollectionSkillItemView>();
        go.SetName("skill" + std::to_string(row.id));  // scripts find a card by its row
        if (!item) continue;
        item->Init(row);
        _itemViews.emplace_back(item);
    }
}

void MyCollectionSkillScroll::OnEnable() {
    MyCollectionScroll::OnEnable();
    SkillManager::I()->ClearNotifyNewSkillStatus();
    // Cards stop listening when disabled, so each opening must call Show again to resubscribe and
    // catch up on changes missed meanwhile.
    for (const auto& item : _itemViews)
        if (item) item->Show();
}

}  // namespace Quillfen
