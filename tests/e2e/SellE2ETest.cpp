#include <gtest/gtest.h>

#include <string>

#include "framework/UI/UIManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/PlayerController.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/UserData.h"
#include "tests/e2e/GamePlayer.h"

namespace {

constexpr const char* REFUND = "UIRoot/Popup/RefundPopup";

// On a full board the sell area shows; a unit dropped on it opens the refund popup, whose collect pays
// the refund and takes the unit off the board, and whose ad button pays twice as much once the ad has
// been watched.
TEST(SellE2E, AUnitDroppedOnTheSellAreaIsSoldForItsRefundOrTwiceAfterAnAd) {
    e2e::DataFolder data;
    e2e::GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    auto& profile = *Quillfen::UserData::I();
    auto& controller = *Quillfen::PlayerController::I();
    profile.AddCoin(1000000, true);

    struct Sale {
        const char* button;
        int multiplier;
    };
    for (const Sale& sale : {Sale{"collectButton", 1}, Sale{"adsButton", 2}}) {
        SCOPED_TRACE(sale.button);
        // The sell area takes the buy buttons' place once the board is full.
        ASSERT_NO_FATAL_FAILURE(player.FillTheBoard(e2e::GamePlayer::BUY_RANGED));
        ASSERT_EQ(player.IdAt(14), "V1");
        const int refund = Quillfen::CoinCalculator::GetRefundCoin(*player.Cell(14).Unit()->UnitData());
        ASSERT_GT(refund, 0);
        const int coins = profile.Coin();
        player.OfferForSale(14);
        ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(REFUND); }, 120)) << "no refund popup";
        EXPECT_EQ(player.IdAt(14), "V1") << "sold before the popup paid";
        player.Click(std::string(REFUND) + "/card/" + sale.button);
        ASSERT_TRUE(run.RunUntil([&] { return !run.IsActive(REFUND); }, 600)) << "the refund popup stayed";
        EXPECT_EQ(profile.Coin(), coins + sale.multiplier * refund);
        EXPECT_EQ(player.IdAt(14), "");
        EXPECT_FALSE(controller.IsFullSlot.Value());
    }
    // The last cell is empty on the profile's board too (what the next save writes).
    EXPECT_EQ(profile.GetPlayerGridData().ToGridString().back(), ',');
}

}  // namespace
