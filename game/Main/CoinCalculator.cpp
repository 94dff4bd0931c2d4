/*
 * Computes the coin economy from the current profile. Apart from the random part of the two battle
 * payouts, results depend only on the arguments, the constants and the profile, and nothing is
 * stored here. Both payouts build on GetUnitPrice, so they rise with every unit bought.
 */
#include "game/Main/CoinCalculator.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Random.h"
#include "game/Main/UserData.h"

namespace Quillfen {

const UserData& CoinCalculator::Profile() {
    return *UserData::I();
}

int CoinCalculator::GetUnitPrice(EUnitType type) {
    return FIRST_PRICE + ADDITION_PRICE_PER_COUNT * Profile().GetBuyUnitCount(type);
}

int CoinCalculator::GetWinCoin() {
    int level = Profile().CurLevel();
    int prices = GetUnitPrice(EUnitType::Melee) + GetUnitPrice(EUnitType::Ranged);
    // At level 0 with prices 160 and 288, this gives 100 to 400 plus 224, so 324 to 624; the same
    // profile loses with 249 to 449.
    return engine::Random::Range(level + 1, level + 5) * 100 + prices / 2;
}

int CoinCalculator::GetLoseCoin() {
    int level = Profile().CurLevel();
    int prices = GetUnitPrice(EUnitType::Melee) + GetUnitPrice(EUnitType::Ranged);
    return prices / 3 + engine::Random::Range(level + 1, level + 4) * 100;
}

int CoinCalculator::GetMergeUnitRewardCoin(int unitLevel) {
    return unitLevel * 1000 + 2000;
}

int CoinCalculator::GetRefundCoin(const UnitData& unitData) {
    // Single precision on purpose: the shown refunds (1871 for a level 8 unit at 1440) come from it.
    float factor = 0.5f + static_cast<float>(unitData.level) * 0.1f;
    float product = factor * static_cast<float>(GetUnitPrice(unitData.type));
    return static_cast<int>(std::floor(product));
}

std::string CoinCalculator::GetNumberText(int coin, int applyFrom) {
    if (coin < applyFrom || coin < 1000) return std::to_string(coin);
    int unit = coin >= 1000000 ? 1000000 : 1000;
    const char* suffix = coin >= 1000000 ? "M" : "K";
    int whole = coin / unit;
    // For 12390 the remainder 390 over 100 gives 3, hence "12.3K"; 12050 gives 0 and becomes
    // "12K".
    int digit = (coin % unit) / (unit / 10);
    if (digit == 0) return std::to_string(whole) + suffix;
    return std::to_string(whole) + "." + std::to_string(digit) + suffix;
}

}  // namespace Quillfen
