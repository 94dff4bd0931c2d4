#include <gtest/gtest.h>

#include <string>

#include "game/Main/UserData.h"
#include "game/Offer/FlyOffersManager.h"
#include "tests/e2e/GamePlayer.h"

namespace {

constexpr const char* GROUP = "UIRoot/Menu/GameMenu/buttonGroup";
constexpr const char* CASH = "UIRoot/Popup/ExtraCashPopup";

// A won battle ends its chain with a coin offer flying across the home screen; once it has landed the
// menu's resting coin button holds it, and its popup pays the offer once for a watched ad.
TEST(FlyOfferE2E, TheCoinOfferAfterAWinRestsOnTheMenuAndPaysOnceForAnAd) {
    e2e::DataFolder data;
    e2e::GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheTutorialMenu());
    player.PlayThroughTheTutorial();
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

}  // namespace
