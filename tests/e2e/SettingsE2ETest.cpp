#include <gtest/gtest.h>

#include <string>

#include "engine/input/KeyCode.h"
#include "engine/ui/Label.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/UIManager.h"
#include "game/Main/UserData.h"
#include "game/Shop/ShopManager.h"
#include "tests/e2e/GamePlayer.h"

namespace {

using e2e::DataFolder;
using e2e::GameRun;

constexpr const char* GROUP = "UIRoot/Menu/GameMenu/buttonGroup";
constexpr const char* SETTINGS = "UIRoot/Popup/SettingsPopup/card";
constexpr const char* SHOP = "UIRoot/Popup/ShopPopup";

bool HomeReady(GameRun& run) {
    return run.GameSceneUp() && run.IsActive(std::string(GROUP) + "/settingButton");
}

float MusicDecibels() {
    float db = 1;
    Oxbrace::SoundManager::I()->Mixer()->GetFloat(Oxbrace::SoundManager::MUSIC_VOLUME_KEY, db);
    return db;
}

// Music switched off from the home menu's Settings button stays off after a restart; switched and then
// left by the close button, it is as it was. The coin bar's plus opens the shop, whose bundle pays
// after the (self-playing, headless) ad and counts down the bundles left today.
TEST(SettingsE2E, MusicTurnedOffFromTheHomeMenuIsStillOffAfterARestart) {
    DataFolder data;
    {
        GameRun run(data);
        e2e::GamePlayer player(run);
        ASSERT_TRUE(player.ReachTheHomeMenu());
        ASSERT_TRUE(run.RunUntil([&] { return HomeReady(run); }, 240));
        auto& sound = *Oxbrace::SoundManager::I();
        ASSERT_TRUE(sound.MusicStatus());

        // Escape is no back key: the popup stays until one of its buttons closes it.
        player.Click(std::string(GROUP) + "/settingButton");
        for (auto kind : {engine::PlatformEvent::Kind::KeyDown, engine::PlatformEvent::Kind::KeyUp}) {
            engine::PlatformEvent key;
            key.kind = kind;
            key.key = engine::KeyCode::Escape;
            run.Platform().Push(key);
            player.Frames(30);
        }
        EXPECT_TRUE(run.IsActive(SETTINGS));

        // Switched off and closed: nothing kept.
        player.Click(std::string(SETTINGS) + "/musicButton");
        EXPECT_FALSE(sound.MusicStatus());
        EXPECT_FLOAT_EQ(MusicDecibels(), -80.0f) << "the music goes quiet at once";
        player.Click(std::string(SETTINGS) + "/closeButton");
        ASSERT_TRUE(run.RunUntil([&] { return !run.IsActive(SETTINGS); }, 120));
        EXPECT_TRUE(sound.MusicStatus());

        // Switched off and confirmed.
        player.Click(std::string(GROUP) + "/settingButton");
        player.Click(std::string(SETTINGS) + "/musicButton");
        EXPECT_TRUE(run.IsActive(std::string(SETTINGS) + "/musicButton/offGroup"));
        player.Click(std::string(SETTINGS) + "/confirmButton");
        ASSERT_TRUE(run.RunUntil([&] { return !run.IsActive(SETTINGS); }, 120));
        EXPECT_FALSE(sound.MusicStatus());

        // The shop from the coin bar: one bundle for one watched ad.
        auto& profile = *Quillfen::UserData::I();
        const int coin = profile.Coin();
        const int reward = Quillfen::ShopManager::AdsBundleReward();
        const std::string row = std::string(SHOP) + "/card/shopAdsBundleItemView";
        auto remaining = [&] {
            return run.World().FindByPath(row + "/remainingText")->GetComponent<engine::Label>()->text;
        };
        player.Click(std::string(GROUP) + "/coinBar/plusButton");
        EXPECT_EQ(remaining(), "Remaining\n Today\n (<#BBEEA4>5/5</color>)");
        player.Click(row + "/button");
        ASSERT_TRUE(
            run.RunUntil([&] { return Quillfen::ShopManager::I()->AdsBundleWatched() == 1; }, 20 * 60));
        EXPECT_EQ(profile.Coin(), coin + reward);
        EXPECT_EQ(remaining(), "Remaining\n Today\n (<#BBEEA4>4/5</color>)") << "the row counts what is left";
        ASSERT_TRUE(run.RunUntil([&] { return profile.DisplayCoin() == profile.Coin(); }, 5 * 60))
            << "the coins never reached the bar";
        player.Click(std::string(SHOP) + "/card/closeButton");
        ASSERT_TRUE(run.RunUntil([&] { return !run.IsActive(SHOP); }, 120));
        run.Quit();  // quitting saves
    }
    {
        GameRun run(data);
        ASSERT_TRUE(run.RunUntil([&] { return HomeReady(run); }));
        EXPECT_FALSE(Oxbrace::SoundManager::I()->MusicStatus());
        EXPECT_TRUE(Oxbrace::SoundManager::I()->SFXStatus());
        EXPECT_FLOAT_EQ(MusicDecibels(), -80.0f);
        EXPECT_EQ(Quillfen::ShopManager::I()->AdsBundleWatched(), 1) << "the bundle count was not saved";
    }
}

}  // namespace
