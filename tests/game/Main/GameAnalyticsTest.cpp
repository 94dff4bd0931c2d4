/*
 * Drives the GameAnalytics facade against a recording analytics client and checks the events and
 * user properties that reach it. The first fixture keeps both on one managers object, and its
 * Restart feeds the facade's own saved text to a newly built pair, so a test can tell what
 * survives a run from what lives in memory. The second fixture plays battles on the full scene and
 * reads the events they leave. In both, AnalyticsTestMode::Begin comes before a client starts, and
 * recorded calls pile up across restarts until ClearCalls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Main/GameAnalytics.h"
#include "game/Main/UserData.h"
#include "services/analytics/AnalyticsManager.h"
#include "tests/game/Core/FlowFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/ProfileFixture.h"
#include "tests/services/analytics/AnalyticsKit.h"

namespace Quillfen {
namespace {

using analyticstest::CountEvents;
using analyticstest::EventNames;
using analyticstest::UserProperty;
using Dastrel::Libs::AnalyticsManager;
using sdk::analytics::AnalyticsTestMode;
using sdk::analytics::EDependencyStatus;
using sdk::analytics::TestScript;
using Names = std::vector<std::string>;

// The facade beside a started client, as in scene "Main", over a new profile that reports to it.
class GameAnalyticsTest : public testing_profile::ProfileFixture {
protected:
    GameAnalyticsTest() {
        engine::Time::Reset();
        engine::Time::SetClock(&clock);
        AnalyticsTestMode::Begin();
        NewSavedProfile();
        Build("");
    }
    ~GameAnalyticsTest() override {
        // The world ends while the clock still exists. The global clock pointer is cleared next,
        // because clock is a member and dies right after this body.
        world.reset();
        engine::Time::SetClock(nullptr);
        engine::Time::Reset();
    }

    // A fresh facade given the stored text, its client started.
    void Build(const std::string& stored) {
        if (managers) engine::GameObject::Destroy(*managers);
        managers = &engine::GameObject::Create("Managers");
        client = &managers->AddComponent<AnalyticsManager>();
        facade = &managers->AddComponent<GameAnalytics>();
        facade->SetData(stored);
        analyticstest::StartClient(*client);
        Frame();
    }
    // The record saved, the run ended, a new run loaded from it.
    void Restart() { Build(facade->GetData()); }
    void Frame() {
        clock.Advance(1.0 / 60.0);
        world->Step();
    }

    engine::ManualClock clock;
    // These three point into the world and are replaced by Build, so a reference taken through
    // them must not be kept across Restart.
    engine::GameObject* managers = nullptr;
    AnalyticsManager* client = nullptr;
    GameAnalytics* facade = nullptr;
};

// With a milestone of N, the first run makes N-1 views. After the restart, view N must report the
// milestone, which works only if the count was saved. View N+1 follows in the same run and N+2
// after another restart; neither may report it again, so the fact that it was passed has to
// survive too.
TEST_F(GameAnalyticsTest, AdMilestonesAreReportedOnceInAProfilesLifeAcrossRestarts) {
    struct Case {
        const char* milestone;
        const char* shown;
        int at;
        std::function<void(GameAnalytics&)> view;
    };
    const Case cases[] = {
        {"rv_reach_6_show", "rewarded_video_show", GameAnalytics::REWARD_VIDEO_LOG_MILESTONE,
         [](GameAnalytics& a) {
             // Counting comes before logging, which puts the milestone event ahead of the show
             // event in the expected order.
             a.UpdateUserRewardVideoViews();
             a.LogEventRewaredVideoShow("BuyAdsUnit");
         }},
        {"inter_reach_8_show", "interstitial_show", GameAnalytics::INTERSTITIAL_AD_LOG_MILESTONE,
         [](GameAnalytics& a) {
             a.UpdateUserInterstitialAdViews();
             a.LogEventInterstitialShow("BattleResultToHome");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.milestone);
        Build("");
        for (int i = 1; i < c.at; ++i) c.view(*facade);
        Restart();
        // Drops the first N-1 shows. The case clears nothing after this, so its counts span the
        // second restart: three shows, one milestone.
        AnalyticsTestMode::ClearCalls();
        c.view(*facade);
        EXPECT_EQ(EventNames(), (Names{c.milestone, c.shown}));
        c.view(*facade);
        Restart();
        c.view(*facade);
        EXPECT_EQ(CountEvents(c.milestone), 1);
        EXPECT_EQ(CountEvents(c.shown), 3);
    }
    // These are still the calls of the last case. The level is reported one higher than the
    // profile holds it, as with SetCurLevel(6) and level=7 in the battle test.
    EXPECT_EQ(CountEvents("interstitial_show", "placement=BattleResultToHome"), 3);
    EXPECT_EQ(CountEvents("interstitial_show", "level=1"), 3);
}

// Days of play are the hours since the first login divided by 24: 36 h gives 1.5 and 54 h gives
// 2.25. The report is still absent at 47 h, just short of two full days, and present at 54 h. The
// visits at 60 h and 80 h must not add another.
TEST_F(GameAnalyticsTest, TheThirdDaysLoginIsReportedOnceAndDaysOfPlayCountFromTheFirstLogin) {
    const engine::DateTime first = wallClock.Now();
    struct Step {
        int hoursAfterFirst;
        const char* daysPlaying;
        int dayThreeReports;  // so far
    };
    const Step steps[] = {
        {0, "0", 0}, {36, "1.5", 0}, {47, "1.95833", 0}, {54, "2.25", 1}, {60, "2.5", 1}, {80, "3.33333", 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.hoursAfterFirst);
        wallClock.Set(first.AddHours(s.hoursAfterFirst));
        facade->AnalyticUserLoginTime();
        EXPECT_EQ(UserProperty("days_playing"), s.daysPlaying);
        EXPECT_EQ(CountEvents("day_3_login"), s.dayThreeReports);
        EXPECT_EQ(facade->GetSaveData().firstLogin, first.ToString());
        // Every step ends in a new run, so both the first login and the fact that day three was
        // reported must come back from the saved text.
        Restart();
    }
}

TEST_F(GameAnalyticsTest, AFirstLoginThatIsNotADateIsReportedAndCountsAgainFromNow) {
    std::vector<std::string> errors;
    engine::Debug::SetEcho(false);
    const engine::ListenerKey key = engine::Debug::onLog.Add([&](const std::string& line, bool isError) {
        if (isError) errors.push_back(line);
    });
    const std::pair<const char*, size_t> cases[] = {
        {R"({"firstLogin":"yesterday"})", 1},
        {R"({"firstLogin":"0001-01-01 00:00:00"})", 0},  // the unset date: nothing to report
    };
    for (const auto& [stored, reported] : cases) {
        SCOPED_TRACE(stored);
        // Cleared before Build, so an error raised while loading the text counts as well.
        errors.clear();
        Build(stored);
        facade->AnalyticUserLoginTime();
        EXPECT_EQ(UserProperty("days_playing"), "0");
        EXPECT_EQ(facade->GetSaveData().firstLogin, wallClock.Now().ToString());
        EXPECT_EQ(errors.size(), reported);
    }
    engine::Debug::onLog.Remove(key);
    engine::Debug::SetEcho(true);
}

TEST_F(GameAnalyticsTest, TheProfileReportsLevelsAndCoinTotalsAsUserProperties) {
    profile->SetCurLevel(3);
    profile->SetCurLevel(3);                    // no change: nothing to report
    profile->SetCurLevel(levels.LevelCount());  // past the last level: ignored
    profile->AddCoin(40, false);
    profile->AddCoin(60, false);
    profile->SpendCoin(30, false);
    Restart();
    profile->SpendCoin(5, false);
    EXPECT_EQ(UserProperty("level_reach"), "4");
    // One call for the level, two for earnings (40, then 100) and two for spending (30, then 35
    // from the total carried over the restart). The repeated level, the level past the end and the
    // restart itself add none.
    EXPECT_EQ(analyticstest::CallsOf(sdk::analytics::RecordedCall::EKind::UserProperty).size(), 5u);
    EXPECT_EQ(UserProperty("total_earn"), "100");
    EXPECT_EQ(UserProperty("total_spend"), "35");
    EXPECT_EQ(facade->GetSaveData().levelReach, "4");
}

TEST_F(GameAnalyticsTest, EveryChangeOfASavedTotalMarksTheRecordForTheNextSave) {
    // The save service writes only records marked changed: an unmarked count is lost at the next run.
    facade->SetData("");
    EXPECT_TRUE(facade->DataChanged());  // a fresh record is written once
    const std::pair<const char*, std::function<void(GameAnalytics&)>> changes[] = {
        {"rewarded ad", [](GameAnalytics& a) { a.UpdateUserRewardVideoViews(); }},
        {"interstitial", [](GameAnalytics& a) { a.UpdateUserInterstitialAdViews(); }},
        {"level", [](GameAnalytics& a) { a.SetLevelReachUserProperties(2); }},
        {"spent", [](GameAnalytics& a) { a.SetTotalSpendUserProperties(10); }},
        {"earned", [](GameAnalytics& a) { a.SetTotalEarnUserProperties(10); }},
        {"days playing", [](GameAnalytics& a) { a.SetDaysPlayingUserProperties("1.5"); }},
        {"first login", [](GameAnalytics& a) { a.AnalyticUserLoginTime(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Cleared before each change: all of them share one facade, and a mark left by the
        // previous change would hide a missing one.
        facade->SetDataChanged(false);
        change(*facade);
        EXPECT_TRUE(facade->DataChanged());
    }
}

TEST_F(GameAnalyticsTest, StartUpGoesOnWhetherTheClientStartsFailsOrIsMissing) {
    struct Case {
        const char* name;
        bool withClient;
        EDependencyStatus status;
        int umpEnable;
    };
    const Case cases[] = {
        {"started", true, EDependencyStatus::Available, 1},
        {"check failed", true, EDependencyStatus::UnavailableDisabled, 0},
        {"no client", false, EDependencyStatus::Available, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnalyticsTestMode::Begin(TestScript{c.status, {}, false});
        engine::GameObject::Destroy(*managers);
        managers = &engine::GameObject::Create("Managers");
        if (c.withClient) managers->AddComponent<AnalyticsManager>();
        facade = &managers->AddComponent<GameAnalytics>();
        bool done = false;
        // The lambda takes its data as parameters, which a coroutine keeps in its frame; captures
        // would die with the temporary lambda at the end of this statement.
        facade->StartCoroutine([](GameAnalytics& a, bool& flag) -> engine::Routine {
            co_await a.Init();
            flag = true;
        }(*facade, done));
        // Bounded at 60 frames, so an Init that never ends fails the check below instead of
        // hanging the test.
        for (int i = 0; i < 60 && !done; ++i) {
            AnalyticsTestMode::WaitForDependencyCheck();
            Frame();
        }
        EXPECT_TRUE(done);
        EXPECT_EQ(facade->GetUMPRemoteConfig(), c.umpEnable);
    }
}

// ---------------------------------------------------------------- battles

class GameAnalyticsBattleTest : public testing_flow::FlowFixture {
protected:
    // The facade is added before CompleteMainScene, which creates a GameAnalytics on an object of
    // its own when none is alive; that one would have no started client beside it.
    GameAnalyticsBattleTest() {
        AnalyticsTestMode::Begin();
        auto& object = engine::GameObject::Create("AnalyticsManagers");
        analyticstest::StartClient(object.AddComponent<AnalyticsManager>());
        object.AddComponent<GameAnalytics>();
        Quillfen::testing_main::CompleteMainScene();
        Frame();
    }
    // Uses the default stream format, at most six significant digits and no trailing zeros, so 1.5
    // becomes "1.5" where std::to_string gives "1.500000". The time in the events is matched as
    // text.
    static std::string TimeText(float seconds) {
        std::ostringstream out;
        out << seconds;
        return out.str();
    }
};

TEST_F(GameAnalyticsBattleTest, ABattleReportsItsStartAndResultWithTheCampaignLevelAndItsLength) {
    struct Case {
        const char* player;
        const char* enemy;
        EGameMode mode;
        const char* result;
    };
    // With a unit on one side only, the battle is decided inside StartBattle, so start and result
    // are both recorded before a frame is stepped.
    const Case cases[] = {
        {",,,, ,,,, ,,K1,,", ",,,, ,,,, ,,,,", EGameMode::Normal, "level_win"},
        {",,,, ,,,, ,,,,", ",,,, ,,,, ,,K1,,", EGameMode::PVP, "level_lose"},
    };
    profile->SetCurLevel(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        AnalyticsTestMode::ClearCalls();
        game->SpawnLevel();
        game->GameMode.SetValue(c.mode);
        SetPlayerBoard(c.player);
        SetEnemyBoard(c.enemy);
        battle->StartBattle();
        EXPECT_EQ(EventNames(), (Names{"level_start", c.result}));
        EXPECT_EQ(CountEvents("level_start", "level=7"), 1);
        EXPECT_EQ(CountEvents(c.result, "level=7"), 1);
        EXPECT_EQ(
            CountEvents(c.result, "time=" + TimeText(battle->EndBattleTime() - battle->StartBattleTime())),
            1);
        for (int i = 0; i < 180; ++i) Frame();
    }

    // A fight that lasts: the length is the game time from the start to the last death.
    AnalyticsTestMode::ClearCalls();
    game->SpawnLevel();
    SetPlayerBoard(",,,, ,,,, ,,K1,,");
    SetEnemyBoard(",,,, ,,,, ,,K1,,");
    battle->StartBattle();
    for (int i = 0; i < 70; ++i) Frame();
    const EGameState state = game->GameState.Value();
    // Forces an end if neither side has won yet. The state is checked first because a finished
    // battle may no longer have a first enemy unit.
    if (state != EGameState::Win && state != EGameState::Lose) battle->EnemyUnits[0]->GetHit(1'000'000);
    const float length = battle->EndBattleTime() - battle->StartBattleTime();
    EXPECT_GT(length, 1.0f);
    // Either side may have won by then, so the two counts are added: exactly one result must carry
    // this length.
    EXPECT_EQ(CountEvents("level_win", "time=" + TimeText(length)) +
                  CountEvents("level_lose", "time=" + TimeText(length)),
              1);
}

}  // namespace
}  // namespace Quillfen
