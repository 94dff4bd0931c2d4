#include <gtest/gtest.h>

#include <string>

#include "framework/UI/UIManager.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/UserData.h"
#include "tests/e2e/GamePlayer.h"

namespace {

constexpr const char* BUY_GROUP = "UIRoot/Menu/GameMenu/buttonGroup/buyGroup";
constexpr const char* FLIGHT = "UIRoot/AlwaysOnTop/CoinFlyUI";

// The merge and refund popups hold the input while their coins fly to the coin bar. When the view
// manager closes them in that time (as it closes every popup for a menu), the game must go on
// answering the mouse, with what the coins paid for done: the coins credited, the sold unit gone.
TEST(CoinFlightE2E, APayingPopupClosedWhileItsCoinsFlyLeavesTheGameAnsweringAndTheSaleMade) {
    e2e::DataFolder data;
    e2e::GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    auto& profile = *Quillfen::UserData::I();
    auto& ui = *Oxbrace::UIManager::I();
    profile.AddCoin(1000000, true);
    const std::string buyMelee = std::string(BUY_GROUP) + "/buyMeleeUnitButton";
    const std::string buyRanged = e2e::GamePlayer::BUY_RANGED;
    auto closeWhileTheCoinsFly = [&] {
        ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(FLIGHT); }, 20 * 60)) << "no coins flew";
        ui.CloseAllInLayer(Oxbrace::EUILayer::Popup);
        ASSERT_TRUE(run.RunUntil([&] { return !run.IsActive(FLIGHT); }, 5 * 60));
    };

    {
        SCOPED_TRACE("merge popup, paid by an ad");
        ASSERT_EQ(player.IdAt(2), "K2");
        player.Click(buyMelee);
        player.Click(buyMelee);
        player.DragCell(0, 1);  // a second K2
        player.DragCell(1, 2);  // the first K3
        ASSERT_EQ(player.IdAt(2), "K3");
        const std::string popup = "UIRoot/Popup/MergeUnitPopup";
        ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(popup + "/card/adsButton"); }, 120));
        const int coins = profile.Coin();
        player.Click(popup + "/card/adsButton");  // a headless ad plays by itself and is earned
        closeWhileTheCoinsFly();
        EXPECT_FALSE(run.IsActive(popup));
        EXPECT_EQ(profile.Coin(), coins + Quillfen::CoinCalculator::GetMergeUnitRewardCoin(3));
        player.Click(buyMelee);  // the game answers
        EXPECT_EQ(player.IdAt(0), "K1");
    }
    {
        SCOPED_TRACE("refund popup, collected");
        ASSERT_NO_FATAL_FAILURE(player.FillTheBoard(buyRanged));
        ASSERT_EQ(player.IdAt(14), "V1");
        const int refund = Quillfen::CoinCalculator::GetRefundCoin(*player.Cell(14).Unit()->UnitData());
        player.OfferForSale(14);
        const std::string popup = "UIRoot/Popup/RefundPopup";
        const int coins = profile.Coin();
        player.Click(popup + "/card/collectButton");
        closeWhileTheCoinsFly();
        EXPECT_FALSE(run.IsActive(popup));
        EXPECT_EQ(profile.Coin(), coins + refund);
        EXPECT_EQ(player.IdAt(14), "") << "paid for, but not sold";
        // Gone from the profile's board too (what the next save writes).
        EXPECT_EQ(profile.GetPlayerGridData().ToGridString().back(), ',');
        player.Frames(120);
        EXPECT_EQ(profile.Coin(), coins + refund);  // once
        player.Click(buyRanged);                    // the game answers, and the freed cell takes the unit
        EXPECT_EQ(player.IdAt(14), "V1");
    }
}

}  // namespace
