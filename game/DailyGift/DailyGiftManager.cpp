/*
 * Tracks how far the player has come through the gift table and decides whether a gift is due
 * today. The saved claimCount and lastClaimDay drive everything: the icon, the popup and the badge
 * all derive from them through IsShowIcon and CanClaim. ClaimToday advances both before it tells
 * listeners and opens the reward popup.
 */
#include "game/DailyGift/DailyGiftManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "framework/Helper/DeviceInfo.h"
#include "framework/Helper/TimeUtils.h"
#include "framework/Save/SaveLoadReport.h"
#include "framework/UI/UIManager.h"
#include "game/DailyGift/DailyGiftConfigSO.h"
#include "game/Main/Define.h"
#include "game/Main/UserData.h"
#include "game/RedDot/RedDotManager.h"
#include "game/Reward/RewardData.h"
#include "game/UI/Result/RewardPopup.h"

namespace Quillfen {

// The table is not owned and has to outlive the manager.
DailyGiftManager::DailyGiftManager(const DailyGiftConfigSO* config) : _config(config) {}

void DailyGiftManager::Start() {
    if (_subscribed) return;
    _newDayKey = UserData::OnNewDay.Add(this, &DailyGiftManager::UserData_OnNewDay);
    _subscribed = true;
}

void DailyGiftManager::OnDestroy() {
    if (_subscribed) {
        UserData::OnNewDay.Remove(_newDayKey);
        _subscribed = false;
    }
    Oxbrace::SingletonMono<DailyGiftManager>::OnDestroy();
}

// Lets the popup show again on the new day; the claim itself depends only on the day number.
void DailyGiftManager::UserData_OnNewDay() {
    _alreadyShowPopup = false;
}

int DailyGiftManager::Today() {
    return static_cast<int>(Oxbrace::TimeUtils::GetDayNumber());
}

int DailyGiftManager::RowCount() const {
    return _config ? _config->Count() : 0;
}

bool DailyGiftManager::IsShowIcon() const {
    return UserData::I()->CurLevel() >= UNLOCK_LEVEL && _saveData.claimCount < RowCount();
}

// With a last claim on day 100, day 100 is refused and day 103 allows a single claim. A clock set
// back to day 99 allows none.
bool DailyGiftManager::CanClaim() const {
    return _saveData.lastClaimDay < Today() && IsShowIcon();
}

bool DailyGiftManager::IsShowPopup() const {
    return CanClaim() && !_alreadyShowPopup;
}

// In a table of 7 rows a count of 6 gives the last row and 7 gives null. Without a table the row
// count is 0, so the result is null too.
const RewardData* DailyGiftManager::NextReward() const {
    if (_saveData.claimCount < 0 || _saveData.claimCount >= RowCount()) return nullptr;
    return &_config->RewardDatas()[static_cast<size_t>(_saveData.claimCount)];
}

bool DailyGiftManager::ClaimToday() {
    const RewardData* next = CanClaim() ? NextReward() : nullptr;
    if (!next) {
        engine::Debug::Log("DailyGiftManager: no gift can be claimed today");
        return false;
    }
    // A copy, so the reward no longer depends on the table's storage once listeners run.
    const RewardData reward = *next;
    // Both fields change before the event fires, so a listener that asks CanClaim already gets
    // false.
    _saveData.lastClaimDay = Today();
    ++_saveData.claimCount;
    MarkChanged();
    OnLastClaimDayChanged();

    // The popup grants the gift as it shows it.
    Oxbrace::UIManager::I()
        ->Open<RewardPopup>(Define::UIName::REWARD_POPUP)
        ->Init(reward, false, Define::AdsPlacement::DAILY_GIFT);
    RefreshBadge();
    return true;
}

void DailyGiftManager::CheatResetLastClaimDay() {
    if (!Oxbrace::DeviceInfo::IsDevelopment()) return;
    _saveData.lastClaimDay = -1;
    MarkChanged();
    OnLastClaimDayChanged();
}

std::vector<int> DailyGiftManager::TakeOwedMapIds() {
    std::vector<int> taken = std::move(_saveData.owedMapIds);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before the record
    // is saved.
    _saveData.owedMapIds.clear();
    if (!taken.empty()) MarkChanged();
    return taken;
}

void DailyGiftManager::RefreshBadge() const {
    RedDotManager::SetRedDotStatus(ERedDotType::DailyGift, CanClaim());
}

// Without a table the upper limit is the largest int; a row count of 0 would otherwise wipe the
// player's progress. With 7 rows a saved count of 9 becomes 7.
void DailyGiftManager::OnSetData(bool) {
    // A count below 0 would point before the first row; past the last row every gift has been claimed.
    if (Oxbrace::SaveLoadReport::Clamp(SAVE_KEY, "claimCount", _saveData.claimCount, 0,
                                       _config ? RowCount() : std::numeric_limits<int>::max()))
        MarkChanged();
    RefreshBadge();
}

}  // namespace Quillfen
