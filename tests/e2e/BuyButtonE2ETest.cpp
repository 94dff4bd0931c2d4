#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UISystem.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/UserData.h"
#include "sdk/ads/AdNetwork.h"
#include "tests/e2e/GamePlayer.h"

namespace {

using Quillfen::EUnitType;

constexpr const char* BUY_MELEE = "UIRoot/Menu/GameMenu/buttonGroup/buyGroup/buyMeleeUnitButton";

int RewardedAds() {
    return sdk::AdNetwork::ShowRequests(sdk::EAdFormat::Rewarded);
}

// A player with the coins for two units presses a buy button three times in quick succession: two units
// are bought, and the third press, aimed at the price the button showed a moment before, does not open
// the rewarded ad that took its place. A press that is under way when the face changes takes nothing
// either. A press made once the ad face has been seen takes the ad.
TEST(BuyButtonE2E, APressTakesOnlyTheFaceThePlayerSawWhenPressing) {
    e2e::DataFolder data;
    e2e::GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    auto& profile = *Quillfen::UserData::I();
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(std::string(BUY_MELEE) + "/normalGroup"); }, 120));
    const engine::Vec2 at = engine::UISystem::ScreenRectOf(*run.World().FindByPath(BUY_MELEE))->Center();

    const int first = Quillfen::CoinCalculator::GetUnitPrice(EUnitType::Melee);
    const int second = first + Quillfen::CoinCalculator::ADDITION_PRICE_PER_COUNT;
    profile.SetCoin(first + second);
    profile.SyncDisplayCoin();
    const int units = player.Count("K1"), ads = RewardedAds();
    for (int press = 0; press < 3; ++press) {  // about seven presses a second
        player.Push(engine::PlatformEvent::Kind::PointerDown, at);
        player.Frames(3);
        player.Push(engine::PlatformEvent::Kind::PointerUp, at);
        player.Frames(5);
    }
    player.Frames(60);
    EXPECT_EQ(player.Count("K1"), units + 2);
    EXPECT_EQ(profile.Coin(), 0);
    EXPECT_EQ(RewardedAds(), ads) << "a fast third press opened an ad";
    ASSERT_TRUE(run.IsActive(std::string(BUY_MELEE) + "/adsGroup"));

    // The coins come back while the ad face is held down: the release buys nothing at the price.
    const int third = Quillfen::CoinCalculator::GetUnitPrice(EUnitType::Melee);
    player.Push(engine::PlatformEvent::Kind::PointerDown, at);
    player.Frames(30);
    profile.AddCoin(third, true);
    ASSERT_TRUE(run.IsActive(std::string(BUY_MELEE) + "/normalGroup"));
    player.Frames(30);
    player.Push(engine::PlatformEvent::Kind::PointerUp, at);
    player.Frames(5);
    EXPECT_EQ(player.Count("K1"), units + 2);
    EXPECT_EQ(profile.Coin(), third);
    EXPECT_EQ(RewardedAds(), ads);

    // The price face seen and pressed: it buys.
    player.Click(BUY_MELEE);
    EXPECT_EQ(player.Count("K1"), units + 3);
    EXPECT_EQ(profile.Coin(), 0);
    // The ad face seen and pressed: it asks for the ad.
    player.Frames(30);
    player.Click(BUY_MELEE);
    EXPECT_TRUE(run.RunUntil([&] { return RewardedAds() == ads + 1; }, 120)) << "the ad face took no press";
}

}  // namespace
