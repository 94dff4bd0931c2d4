/*
 * Keeps the saved lists of beaten bosses and opened chests and derives each table row's status
 * from them. A boss has to go through ClearBoss before ClaimReward accepts it. Both change the
 * list first, then the row, then raise the event, so listeners find the two in agreement. The
 * searches for the next boss or chest read the lists, not the statuses.
 */
#include "game/BossMode/BossModeManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/json/Json.h"
#include "framework/Save/SaveLoadReport.h"
#include "game/BossMode/BossModeConfigSO.h"

namespace Quillfen {

BossModeManager::BossModeManager(BossModeConfigSO* bossModeConfigSO) : _bossModeConfigSO(bossModeConfigSO) {}

using EStatus = BossModeData::EStatus;

bool BossModeManager::Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void BossModeManager::SetIsPopupOpened(bool value) {
    if (_saveData.isPopupOpened == value) return;
    _saveData.isPopupOpened = value;
    MarkChanged();
}

void BossModeManager::CheckBossModeDataStatus() {
    // Without a table there is no status to change, so the event is not raised either.
    if (!_bossModeConfigSO) return;
    for (BossModeData& row : _bossModeConfigSO->BossModeDatas()) {
        // Beaten is tested first, so an id found only in the claimed list still shows as
        // NotCleared.
        if (!IsBossCleared(row.bossId))
            row.status = EStatus::NotCleared;
        else
            row.status = IsClaimedReward(row.bossId) ? EStatus::Claimed : EStatus::CanClaim;
    }
    OnBossStatusChanged();
}

bool BossModeManager::IsBossCleared(const std::string& bossId) const {
    return Contains(_saveData.clearedBossIds, bossId);
}

bool BossModeManager::IsClaimedReward(const std::string& bossId) const {
    return Contains(_saveData.claimedBossIds, bossId);
}

void BossModeManager::ClearBoss(const std::string& bossId) {
    if (!_bossModeConfigSO) throw std::logic_error("BossModeManager: no boss table is set");
    // A reference into the table, so the status set below reaches the row that screens read.
    BossModeData& row = _bossModeConfigSO->GetBossModeData(bossId);
    if (IsBossCleared(bossId)) return;
    _saveData.clearedBossIds.push_back(bossId);
    MarkChanged();
    row.status = EStatus::CanClaim;
    OnBossStatusChanged();
}

bool BossModeManager::ClaimReward(const std::string& bossId) {
    if (!_bossModeConfigSO) throw std::logic_error("BossModeManager: no boss table is set");
    BossModeData& row = _bossModeConfigSO->GetBossModeData(bossId);
    if (!IsBossCleared(bossId) || IsClaimedReward(bossId)) return false;
    _saveData.claimedBossIds.push_back(bossId);
    MarkChanged();
    row.status = EStatus::Claimed;
    OnBossStatusChanged();
    return true;
}

bool BossModeManager::TryGetFirstCanFightBossIndex(int& index) const {
    // The index counts the rows passed: with the first two of three bosses beaten it ends at 2;
    // with all beaten it ends at 3, past the last row, so callers must check the result first.
    index = 0;
    if (!_bossModeConfigSO) return false;
    for (const BossModeData& row : _bossModeConfigSO->BossModeDatas()) {
        if (!IsBossCleared(row.bossId)) return true;
        ++index;
    }
    return false;
}

bool BossModeManager::TryGetFirstCanClaimBossIndex(int& index) const {
    index = 0;
    if (!_bossModeConfigSO) return false;
    for (const BossModeData& row : _bossModeConfigSO->BossModeDatas()) {
        // Unbeaten rows are passed over rather than ending the search, so a closed chest further
        // down is still found.
        if (IsBossCleared(row.bossId) && !IsClaimedReward(row.bossId)) return true;
        ++index;
    }
    return false;
}

void BossModeManager::OnSetData(bool) {
    if (_bossModeConfigSO) {
        // A boss the table does not have has no chest to open and no fight to show as won.
        const auto& rows = _bossModeConfigSO->BossModeDatas();
        auto known = [&rows](const std::string& id) {
            return std::any_of(rows.begin(), rows.end(),
                               [&id](const BossModeData& row) { return row.bossId == id; });
        };
        const char* why = "is not a boss of the boss table";
        Oxbrace::SaveLoadReport::LeaveOut(SAVE_KEY, "clearedBossIds", _saveData.clearedBossIds, known, why);
        Oxbrace::SaveLoadReport::LeaveOut(SAVE_KEY, "claimedBossIds", _saveData.claimedBossIds, known, why);
    }
    // Runs after the filtering and for an empty save too, so statuses left in the rows by earlier
    // data are overwritten.
    CheckBossModeDataStatus();
}

}  // namespace Quillfen
