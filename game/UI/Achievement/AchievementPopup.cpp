/*
 * Supplies a recycling list with achievement rows. Awake installs the callbacks that create and
 * fill cells, and each opening starts a delayed reload that takes a fresh ordered snapshot. The
 * list then asks for cells by index into that snapshot, while the rows themselves read the records
 * it points to.
 */
#include "game/UI/Achievement/AchievementPopup.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/RecyclingList.h"
#include "game/Achievement/AchievementConfigSO.h"
#include "game/Achievement/AchievementManager.h"
#include "game/UI/Achievement/AchievementItemView.h"
#include "game/UI/Other/CoinBar.h"

namespace Quillfen {

void AchievementPopup::Awake() {
    if (_sourceSet || !_scroller) return;
    _sourceSet = true;
    _scroller->cellFactory = [this](engine::RectTransform& content) -> engine::GameObject& {
        return CreateCell(content);
    };
    _scroller->bindCell = [this](engine::GameObject& cell, int index) { BindCell(cell, index); };
}

void AchievementPopup::OnOpen() {
    BaseUIView::OnOpen();
    StartCoroutine(CRReload());
}

engine::Routine AchievementPopup::CRReload() {
    co_await engine::WaitForSeconds(RELOAD_DELAY_SECONDS);
    const AchievementConfigSO* table = AchievementManager::I()->Table();
    // The snapshot is replaced before ReloadData, so the count and the indices bound afterwards
    // refer to the same order. Without a table the list is reloaded with 0 rows.
    _achievementDatas =
        table ? ClaimableFirst(table->AchievementDatas()) : std::vector<const AchievementData*>{};
    if (_scroller) _scroller->ReloadData(static_cast<int>(_achievementDatas.size()), 1);
}

std::vector<const AchievementData*> AchievementPopup::ClaimableFirst(
    const std::vector<AchievementData>& rows) {
    // Two passes keep table order inside each group: statuses Locked, CanClaim, Claimed, CanClaim
    // give rows 1, 3, 0, 2. The pointers refer into the passed vector, which must outlive them and
    // not reallocate.
    std::vector<const AchievementData*> ordered;
    ordered.reserve(rows.size());
    for (const AchievementData& row : rows)
        if (row.status == AchievementData::EStatus::CanClaim) ordered.push_back(&row);
    for (const AchievementData& row : rows)
        if (row.status != AchievementData::EStatus::CanClaim) ordered.push_back(&row);
    return ordered;
}

engine::GameObject& AchievementPopup::CreateCell(engine::Transform& content) {
    // A cell must be returned by reference, so a missing template throws instead of yielding null.
    if (!_achievementItemViewPf)
        throw std::logic_error("AchievementPopup: no achievement row template is set");
    return engine::Templates::Instantiate(*_achievementItemViewPf, &content);
}

void AchievementPopup::BindCell(engine::GameObject& cell, int index) {
    // An index outside the current snapshot leaves the cell's contents unchanged.
    if (index < 0 || index >= static_cast<int>(_achievementDatas.size())) return;
    if (auto* item = cell.GetComponent<AchievementItemView>())
        item->Init(*_achievementDatas[static_cast<size_t>(index)], _coinBar.Get());
}

AchievementItemView* AchievementPopup::CellAt(int index) const {
    engine::GameObject* cell = _scroller ? _scroller->CellAt(index) : nullptr;
    return cell ? cell->GetComponent<AchievementItemView>() : nullptr;
}

}  // namespace Quillfen
