/*
 * Runs the whole game against the ad network, first headless, where ads end by themselves, then
 * with a person as viewer, where the test clicks the close buttons. ShowReward answers later
 * through a callback, so each test gathers the answers in a vector and runs frames until it grows.
 * Comparing the whole vector checks the order and number of answers as well as their values.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/ui/UISystem.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "sdk/ads/AdNetwork.h"
#include "tests/e2e/GameRun.h"

namespace {

using e2e::DataFolder;
using e2e::GameRun;
using sdk::AdNetwork;
using sdk::EAdFormat;

// Press and release go in separate frames, so one click takes two frames and the game sees the
// pointer down before it comes up.
void ClickAt(GameRun& run, engine::Vec2 at) {
    for (auto kind : {engine::PlatformEvent::Kind::PointerDown, engine::PlatformEvent::Kind::PointerUp}) {
        engine::PlatformEvent e;
        e.kind = kind;
        e.position = at;
        run.Platform().Push(e);
        run.App().RunFrame();
    }
}

// True means only that the click was sent, not that the object was active or uncovered, so the
// tests check the effect afterwards.
bool Click(GameRun& run, const std::string& path) {
    engine::GameObject* go = run.World().FindByPath(path);
    if (!go) return false;
    auto rect = engine::UISystem::ScreenRectOf(*go);
    if (!rect) return false;
    ClickAt(run, rect->Center());
    return true;
}

TEST(AdsE2E, HeadlessStartUpShowsTheAppOpenAdOnceAndTheBannerAtTheEnd) {
    DataFolder data;
    GameRun run(data);
    ASSERT_TRUE(run.RunUntil([&] { return run.GameSceneUp(); }));
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive("AdNetwork/Banner"); }, 60));
    // Read once the banner is up, so a second app-open request made during start-up would be
    // counted too.
    EXPECT_EQ(AdNetwork::ShowRequests(EAdFormat::AppOpen), 1);
    EXPECT_FALSE(AdNetwork::IsOverlayShowing());  // nobody watches a headless run: the ad has come and gone

    // A reward in a headless run is paid once its ad has played by itself.
    std::vector<bool> results;
    Quillfen::GameAds::I()->ShowReward([&](bool r) { results.push_back(r); },
                                       Quillfen::Define::AdsPlacement::GACHA);
    ASSERT_TRUE(run.RunUntil([&] { return !results.empty(); }, 120));
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST(AdsE2E, APersonClosesTheAdsWithTheMouseAndIsPaidOnlyForOneWatchedToTheEnd) {
    DataFolder data;
    // The stream is a temporary, closed at the end of this statement, so the settings are fully on
    // disk before GameRun starts on the folder.
    std::ofstream(data.path / "ads.json")
        << R"({"network": {"viewer": "person", "loadDelaySeconds": 0.2, "appOpenSeconds": 1,)"
           R"( "rewardedSeconds": 2}})";
    GameRun run(data);
    // The app-open ad comes up over the loading screen; start-up goes on beneath it.
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive("AdNetwork/AppOpenAd"); }, 1200));
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive("AdNetwork/AppOpenAd/closeButton"); }, 120));
    ASSERT_TRUE(Click(run, "AdNetwork/AppOpenAd/closeButton"));
    run.App().RunFrame();
    EXPECT_FALSE(run.IsActive("AdNetwork/AppOpenAd"));
    ASSERT_TRUE(run.RunUntil([&] { return run.GameSceneUp(); }));

    Quillfen::GameAds* ads = Quillfen::GameAds::I();
    std::vector<bool> results;
    auto callback = [&](bool r) { results.push_back(r); };
    ASSERT_TRUE(run.RunUntil([&] { return ads->AdsManager()->IsRewardAdsAvailible(); }, 60));
    ads->ShowReward(callback, Quillfen::Define::AdsPlacement::FREE_COIN_PACKAGE);
    // A condition that never holds makes this a plain wait: 30 frames are half a second, well
    // short of the two-second ad.
    run.RunUntil([] { return false; }, 30);
    ASSERT_TRUE(Click(run, "AdNetwork/RewardedAd/closeButton"));  // skipped: no reward
    ASSERT_TRUE(run.RunUntil([&] { return !results.empty(); }, 120));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(run.IsActive("UIRoot/AlwaysOnTop/MessagePopup"));  // the player chose it: nothing to explain

    ASSERT_TRUE(run.RunUntil([&] { return ads->AdsManager()->IsRewardAdsAvailible(); }, 60));
    ads->ShowReward(callback, Quillfen::Define::AdsPlacement::FREE_COIN_PACKAGE);
    // 130 frames are a little over two seconds, past the ad's end, so the same close button now
    // leads to a reward.
    run.RunUntil([] { return false; }, 2 * 60 + 10);
    ASSERT_TRUE(Click(run, "AdNetwork/RewardedAd/closeButton"));
    ASSERT_TRUE(run.RunUntil([&] { return results.size() == 2; }, 120));
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

}  // namespace
