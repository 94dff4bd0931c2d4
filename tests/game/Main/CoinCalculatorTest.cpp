/*
 * Checks the coin sums of CoinCalculator against fixed values: prices, battle payouts, merge
 * rewards, refunds and the short number text. Prices, payouts and refunds depend on the current
 * profile, so those tests create a new one and set its buy counts or level first.
 */
#include "game/Main/CoinCalculator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/ProfileFixture.h"

namespace Quillfen {
namespace {

class CoinCalculatorTest : public testing_profile::ProfileFixture {
protected:
    CoinCalculatorTest() { testing_main::CompleteMainScene(); }
};

TEST_F(CoinCalculatorTest, PriceGrowsWithEachUnitOfItsFamily) {
    NewSavedProfile();
    EXPECT_EQ(CoinCalculator::GetUnitPrice(EUnitType::Melee), 160);
    EXPECT_EQ(CoinCalculator::GetUnitPrice(EUnitType::Ranged), 160);
    profile->ModifyBuyUnitCount(EUnitType::Melee, 3);
    // Three melee buys add 3 x 128 to 160, which gives 544. The ranged price stays, as each family
    // has its own count.
    EXPECT_EQ(CoinCalculator::GetUnitPrice(EUnitType::Melee), 544);
    EXPECT_EQ(CoinCalculator::GetUnitPrice(EUnitType::Ranged), 160);
}

// Every value a payout can take, over enough seeded draws to meet each of them.
std::set<int> Draws(int (*payout)()) {
    // The fixed seed makes the draws repeatable, and comparing whole sets catches a value outside
    // the range as well as a missing one.
    engine::Random::InitState(20240310);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(payout());
    return seen;
}

TEST_F(CoinCalculatorTest, PayoutsDrawFromTheLevelsRange) {
    struct Case {
        int level;
        int meleeBought;
        int rangedBought;
        std::set<int> win;
        std::set<int> lose;
    };
    // At level 0 the two prices sum to 320: half is 160, a third is cut to 106. On top come 100
    // and up to three steps of 100 for a win, two for a loss. Level 5 adds 500 more, so its lowest
    // win is 480 + 600 = 1080.
    const Case cases[] = {
        {0, 0, 0, {260, 360, 460, 560}, {206, 306, 406}},
        // prices 544 and 416: half is 480, a third is 320
        {5, 3, 2, {1080, 1180, 1280, 1380}, {920, 1020, 1120}},
    };
    for (const auto& c : cases) {
        NewSavedProfile();
        profile->SetCurLevel(c.level);
        profile->ModifyBuyUnitCount(EUnitType::Melee, c.meleeBought);
        profile->ModifyBuyUnitCount(EUnitType::Ranged, c.rangedBought);
        EXPECT_EQ(Draws(&CoinCalculator::GetWinCoin), c.win) << "level " << c.level;
        EXPECT_EQ(Draws(&CoinCalculator::GetLoseCoin), c.lose) << "level " << c.level;
    }
}

TEST_F(CoinCalculatorTest, MergeRewardAndRefund) {
    EXPECT_EQ(CoinCalculator::GetMergeUnitRewardCoin(2), 4000);
    EXPECT_EQ(CoinCalculator::GetMergeUnitRewardCoin(10), 12000);

    struct Case {
        const char* id;
        int bought;  // of the unit's family
        int refund;
    };
    // The refund is cut, not rounded: 1.3 x 1440 in single precision lies a hair under 1872 and
    // pays 1871, so a change to double would alter it.
    const Case cases[] = {
        {"K1", 0, 96},     // 0.6 x 160
        {"V5", 0, 160},    // the full price
        {"K8", 10, 1871},  // 1.3 x 1440 in single precision; 1872 exactly
        {"V10", 1, 432},   // 1.5 x 288
    };
    for (const auto& c : cases) {
        NewSavedProfile();
        const UnitData& unit = *units.GetUnitData(c.id);
        profile->ModifyBuyUnitCount(unit.type, c.bought);
        EXPECT_EQ(CoinCalculator::GetRefundCoin(unit), c.refund) << c.id;
    }
}

TEST(CoinNumberText, ShortFormAboveTheThreshold) {
    struct Case {
        int coin;
        int applyFrom;
        const char* text;
    };
    // Digits past the first decimal are dropped, not rounded, so 999999 gives 999.9K, and a zero
    // decimal is left out. Amounts below applyFrom or 1000 stay in full, as does the negative one.
    const Case cases[] = {
        {999, 0, "999"},
        {1000, 0, "1K"},
        {1050, 0, "1K"},
        {1999, 0, "1.9K"},
        {12345, 10000, "12.3K"},
        {9999, 10000, "9999"},
        {1000000, 0, "1M"},
        {1999999, 0, "1.9M"},
        {25500000, 100000, "25.5M"},
        {99999, 100000, "99999"},
        {-5000, 0, "-5000"},
        {0, 0, "0"},
        {999999, 0, "999.9K"},
        {2147483647, 0, "2147.4M"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CoinCalculator::GetNumberText(c.coin, c.applyFrom), c.text)
            << c.coin << ", " << c.applyFrom;
    }
}

}  // namespace
}  // namespace Quillfen
