#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Image.h"
#include "framework/Save/SaveFileStore.h"
#include "framework/Save/SaveManager.h"
#include "game/Main/MainManager.h"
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

// The records as a build before this one wrote them, in the game's fixed order: each text is what its
// owner writes, byte for byte, so a save from then loads as it was and is written back unchanged.
using StoredRecords = std::vector<std::pair<std::string, std::string>>;

// A first start on 1 May 2024 at 09:00 (day 739006).
const StoredRecords FIRST_START_SAVE = {
    {"AdsManagerMax", R"({})"},
    {"UserData",
     R"({"curLevel":0,"lastCheckDay":739006,"playerGridData":{"slotUnitDic":{"_keyValues":[12,14],"_keys":)"
     R"([12,14],"_values":["K1","V1"]}},"coin":300,"buyMeleeCount":0,"buyRangedCount":0,"freeMeleeQueue":[],)"
     R"("freeRangedQueue":[],"highestMeleeLevel":1,"highestRangedLevel":1,"unlockedUnits":["K1","V1"],)"
     R"("displayName":"Player","rateShowRemain":1})"},
    {"SoundManager", R"({"musicStatus":true,"sfxStatus":true,"musicVolume":1.0,"sfxVolume":1.0})"},
    {"DailyBonusManager", R"({"claimCount":0,"lastClaimDay":-1,"owedMapIds":[]})"},
    {"AchievementManager", R"({"claimedList":[]})"},
    {"MapManager",
     R"({"curMapId":6,"notifiedMaps":[1],"claimedMapIds":[],"alreadyAutoChooseChristmasMap":true})"},
    {"SkillManager",
     R"({"curMapId":0,"notifiedSkills":[],"unlockedSkills":[],"skillAdsCountDic":{"_keyValues":[],"_keys":[],)"
     R"("_values":[]},"skillLevelDic":{"_keyValues":[],"_keys":[],"_values":[]}})"},
    {"ShopManager", R"({"adsBundleWatched":0})"},
    {"BossModeManager", R"({"clearedBossIds":[],"claimedBossIds":[],"isPopupOpened":false})"},
    {"GameAnalytics",
     R"({"levelReach":"","daysPlaying":"","totalSpent":0,"totalEarn":0,"rewardVideoViews":0,)"
     R"("interstitialAdViews":0,"firstLogin":"2024-05-01 09:00:00","dayThreeLoginLogged":false})"},
    {"NotificationManager", R"({"ConsentStatus":1})"},
    {"PVPManager",
     R"({"isUnlock":false,"energy":5,"point":0,"playerIdPointDic":{"_keyValues":[],"_keys":[],"_values":[]},)"
     R"("claimedRewardIds":[],"isUnlockByAds":false})"},
    {"BonusLevelManager", R"({"bonusLevelIndex":0,"lastNormalLevel":0})"},
    {"TutorialManager", R"({"tutorialStep":0})"},
};

// A profile played for a while: level 12, the tutorial done, sound turned down, skills, maps, a boss,
// the ladder and the bonus levels under way.
const StoredRecords PLAYED_SAVE = {
    {"AdsManagerMax", R"({})"},
    {"UserData",
     R"({"curLevel":11,"lastCheckDay":739006,"playerGridData":{"slotUnitDic":{"_keyValues":[0,3,12,14],)"
     R"("_keys":[0,3,12,14],"_values":["K4","V3","K5","V5"]}},"coin":48213,"buyMeleeCount":17,)"
     R"("buyRangedCount":15,"freeMeleeQueue":["K2"],"freeRangedQueue":[],"highestMeleeLevel":5,)"
     R"("highestRangedLevel":5,"unlockedUnits":["K1","V1","K2","V2","K3","V3","K4","V4","K5","V5"],)"
     R"("displayName":"Quill Tester","rateShowRemain":0})"},
    {"SoundManager", R"({"musicStatus":false,"sfxStatus":true,"musicVolume":0.25,"sfxVolume":0.5})"},
    {"DailyBonusManager", R"({"claimCount":3,"lastClaimDay":739005,"owedMapIds":[]})"},
    {"AchievementManager", R"({"claimedList":[1,2]})"},
    {"MapManager",
     R"({"curMapId":2,"notifiedMaps":[1,2,3,6],"claimedMapIds":[6],"alreadyAutoChooseChristmasMap":true})"},
    {"SkillManager",
     R"({"curMapId":0,"notifiedSkills":[1,2],"unlockedSkills":[1,2],"skillAdsCountDic":{"_keyValues":[1,2],)"
     R"("_keys":[1,2],"_values":[1,2]},"skillLevelDic":{"_keyValues":[1,2],"_keys":[1,2],"_values":[3,2]}})"},
    {"ShopManager", R"({"adsBundleWatched":2})"},
    {"BossModeManager", R"({"clearedBossIds":["K4"],"claimedBossIds":["K4"],"isPopupOpened":true})"},
    {"GameAnalytics",
     R"({"levelReach":"12","daysPlaying":"12","totalSpent":9150,"totalEarn":57363,"rewardVideoViews":9,)"
     R"("interstitialAdViews":14,"firstLogin":"2024-04-20 08:15:00","dayThreeLoginLogged":true})"},
    {"NotificationManager", R"({"ConsentStatus":1})"},
    {"PVPManager",
     R"({"isUnlock":true,"energy":3,"point":215,"playerIdPointDic":{"_keyValues":[1,2,3,4,5,6,7,8,9,10],)"
     R"("_keys":[1,2,3,4,5,6,7,8,9,10],"_values":[2410,2150,1900,1700,1500,1320,1160,1020,900,800]},)"
     R"("claimedRewardIds":[1],"isUnlockByAds":false})"},
    {"BonusLevelManager", R"({"bonusLevelIndex":2,"lastNormalLevel":8})"},
    {"TutorialManager", R"({"tutorialStep":6})"},
};

void ExpectRecords(const StoredRecords& actual, const StoredRecords& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].first, expected[i].first) << "record " << i;
        EXPECT_EQ(actual[i].second, expected[i].second) << expected[i].first;
    }
}

// Every record is registered, and so stored, in the game's fixed order, each written by its own owner
// (a record the build lacked would be kept as the empty text it came with).
TEST(StartupE2E, TheFirstSaveHoldsEveryRecordInTheFixedOrderAsEarlierBuildsWroteIt) {
    engine::ManualWallClock clock{engine::DateTime{2024, 5, 1, 9, 0, 0}};
    sdk::LocalNotifications::BeginTestMode({});  // a device never asked for the permission to post
    DataFolder data;
    {
        GameRun run(data);
        engine::Time::SetWallClock(&clock);
        ASSERT_TRUE(run.RunUntil([&] { return run.GameSceneUp(); }));
        run.Quit();
        engine::Time::SetWallClock(nullptr);
    }
    StoredRecords stored;
    for (const auto& [key, text] : Oxbrace::SaveFileStore(data.path, GameRun::DEVICE_ID).Load())
        stored.emplace_back(key, text);
    ExpectRecords(stored, FIRST_START_SAVE);
    sdk::LocalNotifications::EndTestMode();
}

// A save of a played profile, written by an earlier build, is taken by every record as it stands: once
// loaded, each record's text is the stored one to the byte.
TEST(StartupE2E, ASaveOfAnEarlierBuildLoadsAsItWasWritten) {
    engine::ManualWallClock clock{engine::DateTime{2024, 5, 1, 9, 0, 0}};  // the day the profile last saw
    DataFolder data;
    Oxbrace::SaveFileStore::LoadDictionary file;
    for (const auto& [key, text] : PLAYED_SAVE) file.Set(key, text);
    ASSERT_TRUE(Oxbrace::SaveFileStore(data.path, GameRun::DEVICE_ID).Save(file, false));

    GameRun run(data);
    engine::Time::SetWallClock(&clock);
    // The loading screen opens right after the records are loaded.
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive("UIRoot/AlwaysOnTop/LoadingUI"); }));
    StoredRecords loaded;
    for (const auto& saved : Quillfen::MainManager::SAVED_RECORDS) {
        const Oxbrace::ISaveable* owner = saved.liveOwner();
        ASSERT_NE(owner, nullptr) << saved.saveKey;
        loaded.emplace_back(owner->SaveKey(), owner->GetData());
    }
    ExpectRecords(loaded, PLAYED_SAVE);
    engine::Time::SetWallClock(nullptr);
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
