#include <gtest/gtest.h>

#include <string>

#include "engine/math/Rect.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Main/UserData.h"
#include "game/Offer/FlyOffersManager.h"
#include "tests/e2e/GamePlayer.h"

namespace {

constexpr const char* GROUP = "UIRoot/Menu/GameMenu/buttonGroup";
constexpr const char* CASH = "UIRoot/Popup/ExtraCashPopup";
constexpr const char* UNITS = "UIRoot/Popup/ExtraUnitPopup";

int UnitsOnBoard() {
    return static_cast<int>(Quillfen::GameManager::I()->playerGrid->GetAllUnits().size());
}

// A won battle ends its chain with a coin offer flying across the home screen; once it has landed the
// menu's resting coin button holds it, and its popup pays the offer once for a watched ad.
TEST(FlyOfferE2E, TheCoinOfferAfterAWinRestsOnTheMenuAndPaysOnceForAnAd) {
    e2e::DataFolder data;
    e2e::GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    auto& offers = *Quillfen::FlyOffersManager::I();
    ASSERT_TRUE(offers.IsCoinOfferReady.Value()) << "the chain of the last tutorial win starts a coin offer";
    const int amount = offers.CurrentCoinOffer();
    ASSERT_GT(amount, 0);

    const std::string resting = std::string(GROUP) + "/coinOfferButton";
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(resting); }, 60 * 30)) << "the flight never landed";
    auto& profile = *Quillfen::UserData::I();
    const int coins = profile.Coin();
    player.Click(resting);
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(CASH); }, 120));
    player.Click(std::string(CASH) + "/card/adsButton");
    ASSERT_TRUE(run.RunUntil([&] { return !run.IsActive(CASH); }, 60 * 10)) << "the offer popup stayed";
    EXPECT_EQ(profile.Coin(), coins + amount);
    EXPECT_FALSE(offers.IsCoinOfferReady.Value());
    EXPECT_TRUE(run.RunUntil([&] { return !run.IsActive(resting); }, 60)) << "a claimed offer still rests";
    player.Frames(120);
    EXPECT_EQ(profile.Coin(), coins + amount) << "paid twice";
}

// The flying buttons as a player meets them: a tap stops the flight and opens the offer's popup, closing
// the popup lets the flight go on from where it stopped, a flight left alone ends and leaves the offer
// to the menu's resting button, and an offer claimed from a flying button's popup takes the button away
// at once.
TEST(FlyOfferE2E, AFlyingOfferStopsWhileItsPopupIsOpenFliesOnAndEndsOrIsClaimed) {
    e2e::DataFolder data;
    e2e::GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    auto& offers = *Quillfen::FlyOffersManager::I();
    const std::string flyingCoins = std::string(GROUP) + "/flyCoinOfferButton";
    auto screenRect = [&](const std::string& path) { return run.ScreenRectOf(path).value(); };
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(flyingCoins); }, 60 * 10)) << "no coin offer flies";
    player.Frames(60);

    player.Click(flyingCoins, true);
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(CASH); }, 120));
    const engine::Rect stopped = screenRect(flyingCoins);
    player.Frames(2 * 60);
    EXPECT_EQ(screenRect(flyingCoins), stopped) << "the offer flew on behind its popup";
    player.Click(std::string(CASH) + "/card/closeButton");
    ASSERT_TRUE(run.RunUntil([&] { return !run.IsActive(CASH); }, 120));
    player.Frames(30);
    ASSERT_TRUE(run.IsActive(flyingCoins));
    EXPECT_GT(screenRect(flyingCoins).Center().x, stopped.Center().x) << "the flight did not go on";

    const std::string resting = std::string(GROUP) + "/coinOfferButton";
    ASSERT_TRUE(run.RunUntil([&] { return !run.IsActive(flyingCoins); }, 60 * 10))
        << "the flight never ended";
    EXPECT_TRUE(offers.IsCoinOfferReady.Value());
    EXPECT_TRUE(run.RunUntil([&] { return run.IsActive(resting); }, 60))
        << "the offer was not left to the menu";

    // A unit offer, claimed from its flying button.
    const std::string flyingUnits = std::string(GROUP) + "/flyUnitOfferButton";
    offers.StartUnitOffer();
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(flyingUnits); }, 60)) << "no unit offer flies";
    const int units = UnitsOnBoard();
    player.Click(flyingUnits, true);
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(UNITS); }, 120));
    player.Click(std::string(UNITS) + "/card/claimButton");
    ASSERT_TRUE(run.RunUntil([&] { return !run.IsActive(UNITS); }, 60 * 10)) << "the offer popup stayed";
    EXPECT_FALSE(run.IsActive(flyingUnits)) << "a claimed offer still flies";
    EXPECT_FALSE(offers.IsUnitOfferReady.Value());
    EXPECT_EQ(UnitsOnBoard(), units + 2);
}

}  // namespace
