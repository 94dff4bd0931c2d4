/*
 * Shows the ladder's milestone rewards in a recycling list. Awake tells the list how to create a
 * row and bind it to an entry; each OnOpen then gathers pointers to the reward table's entries and
 * reloads the list with their count.
 */
#include "game/UI/PVP/PVPRewardPopup.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/RecyclingList.h"
#include "game/PVP/PVPManager.h"
#include "game/PVP/PVPRewardConfigSO.h"
#include "game/UI/Other/CoinBar.h"
#include "game/UI/PVP/PVPRewardItemView.h"

namespace Quillfen {

void PVPRewardPopup::Awake() {
    BasePopup::Awake();
    if (!_scroller) return;
    _scroller->cellFactory = [this](engine::RectTransform& content) -> engine::GameObject& {
        if (!_pf) throw std::logic_error("PVPRewardPopup: no reward row template is set");
        return engine::Templates::Instantiate(*_pf, &content);
    };
    _scroller->bindCell = [this](engine::GameObject& cell, int index) {
        // An index without an entry leaves the cell as it was.
        if (index < 0 || index >= static_cast<int>(_datas.size())) return;
        if (auto* row = cell.GetComponent<PVPRewardItemView>())
            row->Init(*_datas[static_cast<size_t>(index)], _coinBar.Get());
    };
}

void PVPRewardPopup::OnOpen() {
    BasePopup::OnOpen();
    // Emptied first so that a reopened popup doesn't list each reward twice; with no table the
    // list reloads with zero rows.
    _datas.clear();
    if (const PVPRewardConfigSO* table = PVPManager::I()->GetPVPRewardConfigSO())
        for (const PVPRewardData& row : table->Datas()) _datas.push_back(&row);
    if (_scroller) _scroller->ReloadData(static_cast<int>(_datas.size()), 1);
}

PVPRewardItemView* PVPRewardPopup::CellAt(int index) const {
    engine::GameObject* cell = _scroller ? _scroller->CellAt(index) : nullptr;
    return cell ? cell->GetComponent<PVPRewardItemView>() : nullptr;
}

}  // namespace Quillfen
