/*
 * Makes the map cards once, on waking, and sets them following their status each time the tab is
 * enabled. The cards keep pointers to the table's rows, so those rows must stay in place while the
 * cards exist.
 */
#include "game/UI/Collection/MyCollectionMapScroll.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/Map/MapConfigSO.h"
#include "game/Map/MapManager.h"
#include "game/UI/Collection/MyCollectionMapItemView.h"

namespace Quillfen {

void MyCollectionMapScroll::Awake() {
    const MapConfigSO* table = MapManager::I()->GetMapConfigSO();
    if (!table) return;
    for (const MapData& row : table->MapDatas()) {
        // The cell index is the number of cards kept so far, so after an item without the view
        // component the next row reuses its cell.
        engine::GameObject& go =
            CreateItem(_myCollectionMapItemViewPf, static_cast<int>(_itemViews.size()), "map item");
        auto* item = go.GetComponent<MyCollectionMapItemView>();
        go.SetName("map" + std::to_string(row.id));  // scripts find a card by its row
        if (!item) continue;
        item->Init(row);
        _itemViews.emplace_back(item);
    }
}

void MyCollectionMapScroll::OnEnable() {
    MyCollectionScroll::OnEnable();
    MapManager::I()->ClearNotifyNewMapStatus();
    for (const auto& item : _itemViews)
        if (item) item->Show();
}

}  // namespace Quillfen
