/*
 * Makes a card for each unit of one type on waking, then redraws them whenever the tab is enabled.
 * An absent unit table leaves the list empty.
 */
#include "game/UI/Collection/MyCollectionUnitScroll.h"

#include "engine/core/GameObject.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/MainManager.h"
#include "game/UI/Collection/MyCollectionUnitItemView.h"

namespace Quillfen {

void MyCollectionUnitScroll::Awake() {
    const UnitConfigSO* units = MainManager::I()->unitConfigSO;
    if (!units) return;
    for (const UnitData* unit : units->GetUnitDatasByType(_unitType)) {
        engine::GameObject& go =
            CreateItem(_myCollectionUnitItemViewPf, static_cast<int>(_itemViews.size()), "unit item");
        auto* item = go.GetComponent<MyCollectionUnitItemView>();
        go.SetName(unit->id);  // scripts find a card by its row
        if (!item) continue;
        item->Init(*unit);
        _itemViews.emplace_back(item);
    }
}

void MyCollectionUnitScroll::OnEnable() {
    MyCollectionScroll::OnEnable();
    // The cards follow no event, so this pass is where a unit unlocked since the last opening
    // gains its colour and stats.
    for (const auto& item : _itemViews)
        if (item) item->UpdateUI();
}

}  // namespace Quillfen
