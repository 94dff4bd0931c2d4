/*
 * Counts the ad coin bundles claimed today and pays each from the current unit prices. Changes to
 * the count go through one setter that marks the record for saving, while loading clamps the
 * stored value directly. The user data's new-day event, subscribed to in Start, puts the count
 * back to 0.
 */
#include "game/Shop/ShopManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "framework/Save/SaveLoadReport.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/UserData.h"

namespace Quillfen {

void ShopManager::Start() {
    if (_subscribed) return;
    _newDayKey = UserData::OnNewDay.Add(this, &ShopManager::UserData_OnNewDay);
    _subscribed = true;
}

void ShopManager::OnDestroy() {
    if (_subscribed) {
        UserData::OnNewDay.Remove(_newDayKey);
        _subscribed = false;
    }
    Oxbrace::SingletonMono<ShopManager>::OnDestroy();
}

void ShopManager::UserData_OnNewDay() {
    SetAdsBundleWatched(0);
}

void ShopManager::SetAdsBundleWatched(int value) {
    // An unchanged count leaves the record unmarked, so a new day after no claims causes no save.
    if (value == _saveData.adsBundleWatched) return;
    _saveData.adsBundleWatched = value;
    MarkChanged();
}

int ShopManager::AdsBundleReward() {
    // In double: two large prices must not wrap around before the tenth is taken off.
    double sum = static_cast<double>(CoinCalculator::GetUnitPrice(EUnitType::Melee)) +
                 static_cast<double>(CoinCalculator::GetUnitPrice(EUnitType::Ranged));
    // Prices of 15 and 20 sum to 35; nine tenths is 31.5, which pays 31.
    double reward = std::floor(sum * 9 / 10);
    // Converting a double beyond the int range is undefined, so the cap must come before the cast.
    if (reward >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return reward > 0 ? static_cast<int>(reward) : 0;
}

int ShopManager::ClaimAdsBundle() {
    if (!CanClaimAdsBundle()) {
        engine::Debug::Log("ShopManager: today's ad coin bundles are all claimed");
        return 0;
    }
    // The bundle is counted before the coins are added, so code reacting to the new balance
    // already sees it as used.
    SetAdsBundleWatched(AdsBundleWatched() + 1);
    int reward = AdsBundleReward();
    UserData::I()->AddCoin(reward, false);
    return reward;
}

// With a limit of 5, a stored 9 becomes 5. The inner max keeps the upper bound from dropping below
// 0 if the limit is negative.
void ShopManager::OnSetData(bool) {
    // A count past the day's limit offers nothing more today; below 0 it would offer more than the limit.
    if (Oxbrace::SaveLoadReport::Clamp(SAVE_KEY, "adsBundleWatched", _saveData.adsBundleWatched, 0,
                                       std::max(0, _config.DailyAdsBundleLimit)))
        MarkChanged();
}

void ShopManager::OnAllDataLoaded() {
    UserData::I()->CheckNewDay();
}

}  // namespace Quillfen
