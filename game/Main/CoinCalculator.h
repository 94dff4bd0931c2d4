#pragma once

#include <string>

#include "game/Core/Unit/UnitData.h"

namespace Quillfen {

class UserData;

// Prices, payouts and the short form of amounts, from the profile of UserData::I().
class CoinCalculator {
public:
    static constexpr int FIRST_PRICE = 160;
    static constexpr int ADDITION_PRICE_PER_COUNT = 128;

    // 160 + 128 per unit of the family placed so far.
    static int GetUnitPrice(EUnitType type);
    // [L + 1, L + 5) x 100 plus half the two prices' sum, L the 0-based level.
    static int GetWinCoin();
    // A third of the two prices' sum plus [L + 1, L + 4) x 100.
    static int GetLoseCoin();
    static int GetMergeUnitRewardCoin(int unitLevel);
    // (0.5 + 0.1 x level) of the family's price, in single precision, rounded down.
    static int GetRefundCoin(const UnitData& unitData);
    // Below applyFrom, or below 1000, the plain number; else "12.3K" or "25.5M", the decimal truncated and
    // left out when it is 0.
    static std::string GetNumberText(int coin, int applyFrom);

private:
    static const UserData& Profile();
};

}  // namespace Quillfen
