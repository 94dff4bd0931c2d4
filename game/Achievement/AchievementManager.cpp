/*
 * Works out which achievement rows are locked, claimable or claimed, and records new claims. A
 * loaded save, a change of level or owned units and a successful claim all lead into
 * CheckAchievements, which writes the statuses into the config table's own rows. Claim does not
 * trust those statuses: it decides afresh from the saved claim list and the player's profile.
 */
#include "game/Achievement/AchievementManager.h"

#include <algorithm>

#include "engine/json/Json.h"
#include "framework/Save/SaveLoadReport.h"
#include "game/Achievement/AchievementConfigSO.h"
#include "game/Main/UserData.h"
#include "game/RedDot/RedDotManager.h"

namespace Quillfen {

AchievementManager::AchievementManager(AchievementConfigSO* achievementConfigSO)
    : _achievementConfigSO(achievementConfigSO) {}

using EStatus = AchievementData::EStatus;
using EConditionType = AchievementData::EConditionType;

void AchievementManager::Start() {
    // A second subscription would overwrite the two keys, and the first pair of listeners could
    // then no longer be removed.
    if (_subscribed) return;
    _unitsKey =
        UserData::OnUnlockedUnitsChanged.Add(this, &AchievementManager::UserData_OnUnlockedUnitsChanged);
    _levelKey = UserData::OnCurLevelChanged.Add(this, &AchievementManager::UserData_OnCurLevelChanged);
    _subscribed = true;
}

void AchievementManager::OnDestroy() {
    if (_subscribed) {
        UserData::OnUnlockedUnitsChanged.Remove(_unitsKey);
        UserData::OnCurLevelChanged.Remove(_levelKey);
        _subscribed = false;
    }
    Oxbrace::SingletonMono<AchievementManager>::OnDestroy();
}

void AchievementManager::UserData_OnUnlockedUnitsChanged(const std::vector<std::string>&) {
    CheckAchievements();
}

void AchievementManager::UserData_OnCurLevelChanged(int) {
    CheckAchievements();
}

void AchievementManager::CheckAchievements() {
    bool anyClaimable = false;
    // Without a table nothing is claimable, so the badge goes off, and the event is still raised.
    if (_achievementConfigSO) {
        for (AchievementData& row : _achievementConfigSO->AchievementDatas()) {
            // Claimed is tested first: a claimed row normally still meets its condition and would
            // otherwise be offered again.
            if (IsClaimed(row.id)) {
                row.status = EStatus::Claimed;
            } else if (IsUnlocked(row)) {
                row.status = EStatus::CanClaim;
                anyClaimable = true;
            } else {
                row.status = EStatus::Locked;
            }
        }
    }
    RedDotManager::SetRedDotStatus(ERedDotType::Achievement, anyClaimable);
    OnCheckedAchievements();
}

bool AchievementManager::IsClaimed(int achievementId) const {
    const auto& ids = _saveData.claimedList;
    return std::find(ids.begin(), ids.end(), achievementId) != ids.end();
}

bool AchievementManager::IsUnlocked(const AchievementData& data) const {
    const UserData& profile = *UserData::I();
    // A Level row with completeDisplayLevel 5 stays locked at CurLevel 4 (4 < 4 fails) and opens
    // at 5.
    if (data.type == EConditionType::Unit) return profile.IsUnitUnlocked(data.unitId);
    // CurLevel counts from 0 and moves on after a win, so shown level n is won once it reaches n.
    return data.completeDisplayLevel - 1 < profile.CurLevel();
}

// The pointer leads into the table's vector, so it must not be kept across a reload of the rows.
AchievementData* AchievementManager::FindRow(int achievementId) const {
    if (!_achievementConfigSO) return nullptr;
    auto& rows = _achievementConfigSO->AchievementDatas();
    auto found = std::find_if(rows.begin(), rows.end(),
                              [&](const AchievementData& row) { return row.id == achievementId; });
    return found == rows.end() ? nullptr : &*found;
}

bool AchievementManager::Claim(int achievementId) {
    const AchievementData* row = FindRow(achievementId);
    if (!row || IsClaimed(achievementId) || !IsUnlocked(*row)) return false;
    // The id goes into the list before the recheck, which then finds the row claimed.
    _saveData.claimedList.push_back(achievementId);
    MarkChanged();
    CheckAchievements();
    return true;
}

void AchievementManager::OnSetData(bool) {
    // A claim the table has no row for, or a second claim of one, would count in no goal or twice.
    if (_achievementConfigSO) {
        // Remembers the ids already met, so of 3, 7, 3 the last entry is refused. Without a table
        // this is all skipped, since FindRow would know no id and every claim would be dropped.
        std::vector<int> seen;
        Oxbrace::SaveLoadReport::LeaveOut(
            SAVE_KEY, "claimedList", _saveData.claimedList, [this](int id) { return FindRow(id) != nullptr; },
            "is no goal of the achievement table");
        Oxbrace::SaveLoadReport::LeaveOut(
            SAVE_KEY, "claimedList", _saveData.claimedList,
            [&seen](int id) {
                if (std::find(seen.begin(), seen.end(), id) != seen.end()) return false;
                seen.push_back(id);
                return true;
            },
            "is there twice");
    }
    CheckAchievements();
}

}  // namespace Quillfen
