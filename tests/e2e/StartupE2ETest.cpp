#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Image.h"
#include "framework/Save/SaveFileStore.h"
#include "framework/Save/SaveManager.h"
#include "game/Main/UserData.h"
#include "game/UI/Other/LoadingUI.h"
#include "sdk/notifications/LocalNotifications.h"
#include "tests/e2e/GameRun.h"

namespace {

using e2e::DataFolder;
using e2e::GameRun;

TEST(StartupE2E, StartsThroughTheLoadingScreenAndKeepsProgressAcrossRuns) {
    DataFolder data;
    {
        GameRun run(data);
        // The loading bar climbs in timed steps: record its fill at each frame.
        std::vector<float> fills;
        int64_t firstLoadingFrame = -1, lastLoadingFrame = -1;
        ASSERT_TRUE(run.RunUntil([&] {
            if (auto* go = run.World().FindByPath("UIRoot/AlwaysOnTop/LoadingUI/loadingFill")) {
                fills.push_back(go->GetComponent<engine::Image>()->FillAmount());
                if (firstLoadingFrame < 0) firstLoadingFrame = run.App().FramesRun();
                lastLoadingFrame = run.App().FramesRun();
            }
            return run.GameSceneUp();
        }));
        ASSERT_FALSE(fills.empty());
        float maxFill = 0;
        for (float f : fills) maxFill = std::max(maxFill, f);
        EXPECT_FLOAT_EQ(maxFill, 1.0f);
        EXPECT_GE(lastLoadingFrame - firstLoadingFrame, static_cast<int64_t>(8.5 * 60));  // the timed steps
        auto reached = [&](float v) {
            return std::any_of(fills.begin(), fills.end(), [v](float f) { return f >= v; });
        };
        EXPECT_TRUE(reached(0.2f) && reached(0.5f) && reached(0.7f));

        ASSERT_TRUE(Quillfen::UserData::IsSingletonAlive());
        auto& user = *Quillfen::UserData::I();
        EXPECT_EQ(user.Coin(), 300);  // a new profile
        user.AddCoin(1234, true);
        run.Quit();  // quitting saves
    }
    EXPECT_TRUE(std::filesystem::exists(data.path / "Save" / Oxbrace::SaveManager::SAVE_NAME));
    {
        GameRun run(data);
        ASSERT_TRUE(run.RunUntil([&] { return run.GameSceneUp(); }));
        EXPECT_EQ(Quillfen::UserData::I()->Coin(), 1534);
    }
}

// Every record is registered, and so stored, in the game's fixed order, each written by its own owner
// (a record the build lacked would be kept as the empty text it came with).
TEST(StartupE2E, TheSaveHoldsEveryRecordInTheFixedOrder) {
    DataFolder data;
    {
        GameRun run(data);
        ASSERT_TRUE(run.RunUntil([&] { return run.GameSceneUp(); }));
        run.Quit();
    }
    const auto stored = Oxbrace::SaveFileStore(data.path, GameRun::DEVICE_ID).Load();
    std::vector<std::string> keys;
    for (const auto& [key, text] : stored) {
        keys.push_back(key);
        EXPECT_FALSE(text.empty()) << key;
    }
    const std::vector<std::string> order = {
        "AdsManagerMax",       "UserData",     "SoundManager",      "DailyBonusManager", "AchievementManager",
        "MapManager",          "SkillManager", "ShopManager",       "BossModeManager",   "GameAnalytics",
        "NotificationManager", "PVPManager",   "BonusLevelManager", "TutorialManager"};
    EXPECT_EQ(keys, order);
}

// A first start begins a new day once; another start on the same calendar day begins none, and a start
// on the next day one again.
TEST(StartupE2E, ANewDayComesOnceOnTheFirstStartAndNotAgainThatDay) {
    engine::ManualWallClock clock{engine::DateTime{2024, 5, 1, 9, 0, 0}};
    int newDays = 0;
    DataFolder data;
    // Each start is a run of its own, which forgets the listeners and the clock of the one before.
    auto start = [&] {
        GameRun run(data);
        engine::Time::SetWallClock(&clock);
        Quillfen::UserData::OnNewDay.Add([&newDays] { ++newDays; });
        ASSERT_TRUE(run.RunUntil([&] { return run.GameSceneUp(); }));
        run.Quit();
        engine::Time::SetWallClock(nullptr);
    };
    start();
    EXPECT_EQ(newDays, 1) << "first start";
    clock.AdvanceSeconds(10 * 3600);  // 19:00, the same day
    start();
    EXPECT_EQ(newDays, 1) << "same day";
    clock.AdvanceSeconds(6 * 3600);  // 01:00 the next day
    start();
    EXPECT_EQ(newDays, 2) << "next day";
}

// Nothing can hear a headless run: its sounds are logged as they play, with their volume, and not one
// sample is rendered for them. Quitting leaves the game, which writes the month of reminders to the
// schedule file once.
TEST(StartupE2E, AHeadlessRunLogsItsSoundsUnrenderedAndQuittingWritesTheRemindersOnce) {
    DataFolder data;
    GameRun run(data);
    ASSERT_TRUE(run.RunUntil([&] { return run.GameSceneUp(); }));
    const auto& voices = run.Audio().Voices();
    auto music =
        std::find_if(voices.begin(), voices.end(), [](const auto& v) { return v.clipName == "bgm_Battle"; });
    ASSERT_NE(music, voices.end()) << "the battle music did not play";
    EXPECT_TRUE(music->loop);
    EXPECT_GT(music->gain, 0.5f) << "its fade-in has run";
    engine::AudioClips::Library().ForEach([](const std::string& name, const engine::AudioClipPtr& clip) {
        EXPECT_FALSE(clip->HasSamples()) << name << " was rendered for nobody";
    });

    const int writes = sdk::LocalNotifications::ScheduleFileWrites();
    run.Quit();
    EXPECT_EQ(sdk::LocalNotifications::ScheduleFileWrites() - writes, 1);
    std::ifstream file(data.path / sdk::LocalNotifications::FILE_NAME);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_GE(sdk::LocalNotifications::FromJson(text.str()).size(), 30u);
}

TEST(StartupE2E, WithoutANetworkItSaysSoAndQuitsWhenTheMessageCloses) {
    DataFolder data;
    GameRun run(data, false,
                "wait-active UIRoot/AlwaysOnTop/MessagePopup/card/okButton 20\n"
                "tree " +
                    (data.path / "tree.txt").string() +
                    "\n"
                    "click UIRoot/AlwaysOnTop/MessagePopup/card/okButton\n"
                    "wait-frames 30\n");
    EXPECT_EQ(run.RunScript(), 0);
    EXPECT_LT(run.App().FramesRun(), 20 * 60);  // closing the message quit the game
    EXPECT_EQ(run.World().GetScene("Game"), nullptr);
}

}  // namespace
