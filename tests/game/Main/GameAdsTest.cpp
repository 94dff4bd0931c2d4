/*
 * Runs the GameAds facade on its real wrapper, AdsManagerMax, over an ad network whose loads and
 * shows follow a script. A request goes from the facade through the wrapper to the network; the
 * outcome comes back to the caller's callback and shows in the popups, the analytics counts and
 * the gap between interstitials. Each test scripts the outcome, makes the request, lets time run
 * and then checks these places. Where a test needs its own load results, it has to script them
 * before calling Build again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "framework/UI/UIManager.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameAnalytics.h"
#include "game/UI/Other/MessagePopup.h"
#include "sdk/ads/AdNetwork.h"
#include "services/ads/AdsManagerMax.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/ProfileFixture.h"
#include "tests/game/UI/GameViews.h"
#include "tests/game/UI/ViewParts.h"
#include "tests/sdk/ads/AdFixture.h"
#include "tests/services/analytics/AnalyticsKit.h"

namespace {

using Dastrel::Libs::AdsManagerMax;
using Quillfen::Define;
using Quillfen::GameAds;
using sdk::AdNetwork;
using sdk::EAdFormat;
using sdk::ELoadOutcome;
using sdk::EShowOutcome;
using sdk::ScriptedShow;

class GameAdsTest : public adtest::AdFixture, protected Quillfen::testing_profile::ShippedTables {
protected:
    GameAdsTest() {
        AddNewProfile(engine::GameObject::Create("UserData"));
        ui = &viewtest::GameViews();
        Build();
        Quillfen::testing_main::CompleteMainScene();
    }
    // The facade beside its wrapper, as in scene "Main", started.
    void Build() {
        // A second call stands for a new run of the app: the old object is destroyed and the
        // component pointers are set anew, so per-run facts such as the ad gap start over, while
        // the views and the profile live on.
        if (managers) engine::GameObject::Destroy(*managers);
        managers = &engine::GameObject::Create("Managers");
        wrapper = &managers->AddComponent<AdsManagerMax>();
        ads = &managers->AddComponent<GameAds>();
        sdk::analytics::AnalyticsTestMode::Begin();
        analyticstest::StartClient(managers->AddComponent<Dastrel::Libs::AnalyticsManager>());
        analytics = &managers->AddComponent<Quillfen::GameAnalytics>();
        // The settings go in before Init starts. Init is a coroutine, so the frames after it let
        // the start-up finish before a test asks for an ad.
        ads->UseSettings(adtest::TestSettings());
        ads->StartCoroutine(ads->Init());
        Frames(2);
    }
    bool Shown(const char* view) const { return ui->IsSpecificViewShown(view); }
    // Empty when the popup is not shown, so one comparison covers both whether it is up and what
    // it says.
    std::string MessageText() const {
        Oxbrace::BaseUIView* view = nullptr;
        if (!ui->IsSpecificViewShown(Define::UIName::MESSAGE_POPUP, &view)) return "";
        return viewtest::Part<engine::Label>(*view, "messageText").text;
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(logs.begin(), logs.end(), line));
    }

    adtest::TempDataFolder data;
    Oxbrace::UIManager* ui = nullptr;
    engine::GameObject* managers = nullptr;
    AdsManagerMax* wrapper = nullptr;
    GameAds* ads = nullptr;
    Quillfen::GameAnalytics* analytics = nullptr;
};

TEST_F(GameAdsTest, ItHandsTheWrapperTheKeyAndTheIdsOfItsSettings) {
    // The test gives the settings to the facade alone, so equal values on the wrapper show that it
    // passed them on.
    const sdk::AdSettings s = adtest::TestSettings();
    EXPECT_EQ(wrapper->GetSDKKey(), s.sdkKey);
    EXPECT_EQ(wrapper->IntersitialAdUnit(), s.interstitialAdUnit);
    EXPECT_EQ(wrapper->BannerAdUnit(), s.bannerAdUnit);
    EXPECT_EQ(wrapper->RewardedAdUnit(), s.rewardedAdUnit);
    EXPECT_EQ(wrapper->AppOpenAdUnit(), s.appOpenAdUnit);
    const Dastrel::Libs::AdUnits ios = ads->AdUnitsIOS();
    EXPECT_TRUE(ios.intersitialAdunit.empty() && ios.bannerAdunit.empty() && ios.rewardedAdunit.empty() &&
                ios.appOpenAdunit.empty());
    EXPECT_TRUE(wrapper->isInitialize);
}

TEST_F(GameAdsTest, ProblemsInTheSettingsFileAreReportedWhenTheFacadeWakes) {
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before Build creates the facade that reads it. A fillRate of 7 lies outside 0 to 1.
    std::ofstream(data.path / "ads.json") << R"({"network": {"fillRate": 7}})";
    errors.clear();
    Build();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Ad settings: "), std::string::npos);
    EXPECT_NE(errors[0].find("ads.json: network.fillRate must be a number from 0 to 1"), std::string::npos);
}

// ---------------------------------------------------------------- the rewarded-ad gate

struct RewardCase {
    const char* name;
    std::optional<ScriptedShow> show;  // none: no ad is ready
    // When false, an empty function is passed, and the gate still has to count the view or explain
    // the missing ad.
    bool withCallback;
    std::vector<bool> results;  // what the callback got
    bool message;               // "Video Ads not available"
    bool counted;
};

TEST_F(GameAdsTest, TheRewardGateAnswersOnceAndExplainsAMissingAd) {
    // Where someone listens, results hold exactly one answer. An ad closed early gives false
    // without a message, since an ad was there, while a display failure is explained like a
    // missing ad. In the second row the reward comes after the closing, so the gate may not answer
    // false as soon as the ad closes.
    const RewardCase cases[] = {
        {"earned", ScriptedShow(EShowOutcome::Completed), true, {true}, false, true},
        {"earned just after the closing",
         ScriptedShow(EShowOutcome::RewardAfterClose, 0.2f),
         true,
         {true},
         false,
         true},
        {"closed before the reward", ScriptedShow(EShowOutcome::ClosedEarly), true, {false}, false, false},
        {"failed to display", ScriptedShow(EShowOutcome::DisplayFailed), true, {false}, true, false},
        {"no ad ready", std::nullopt, true, {false}, true, false},
        {"earned, nobody listening", ScriptedShow(EShowOutcome::Completed), false, {}, false, true},
        {"no ad ready, nobody listening", std::nullopt, false, {}, true, false},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The script goes in after BeginTestMode, which starts the network afresh, and before
        // Build, whose start-up begins the loading; scripted later, NoAnswer could come after an
        // ad had already loaded.
        AdNetwork::BeginTestMode(adtest::TestSettings());
        if (!c.show)
            AdNetwork::ScriptLoads(EAdFormat::Rewarded, {ELoadOutcome::NoAnswer});
        else
            AdNetwork::ScriptShows(EAdFormat::Rewarded, {*c.show});
        Build();
        // The views outlive Build, so a message left by the former row has to be closed before
        // this row looks for its own.
        ui->CloseAll(Define::UIName::MESSAGE_POPUP);
        logs.clear();
        const bool readyBefore = ads->IsInterstitialAdsReady();

        std::vector<bool> results;
        // Filled inside the callback, because the order of answer, message and counting can no
        // longer be seen once RunFor is over.
        bool messageBeforeCallback = false, countedBeforeCallback = false;
        std::function<void(bool)> callback;
        if (c.withCallback)
            callback = [&](bool result) {
                results.push_back(result);
                messageBeforeCallback = Shown(Define::UIName::MESSAGE_POPUP);
                countedBeforeCallback = analytics->GetSaveData().rewardVideoViews > 0;
            };
        ads->ShowReward(callback, Define::AdsPlacement::BUY_ADS_UNIT);
        RunFor(3);

        EXPECT_EQ(results, c.results);
        EXPECT_FALSE(messageBeforeCallback);  // the caller hears first
        EXPECT_FALSE(countedBeforeCallback);
        EXPECT_EQ(MessageText(), c.message ? "Video Ads not available" : "");
        EXPECT_EQ(analytics->GetSaveData().rewardVideoViews, c.counted ? 1 : 0);
        EXPECT_EQ(analyticstest::CountEvents("rewarded_video_show", "placement=BuyAdsUnit"),
                  c.counted ? 1 : 0);
        EXPECT_EQ(ads->IsInterstitialAdsReady(),
                  readyBefore && !c.counted);  // an earned reward restarts the gap
    }
}

// A second request while an ad is on screen is refused, which is no missing ad: the player is not told
// "Video Ads not available" over the ad that is playing.
TEST_F(GameAdsTest, ARequestRefusedWhileAnAdRunsSaysNothingAboutAMissingAd) {
    std::vector<bool> first, second;
    ads->ShowReward([&](bool result) { first.push_back(result); }, Define::AdsPlacement::GACHA);
    Frame();
    ASSERT_TRUE(AdNetwork::IsOverlayShowing());
    ads->ShowReward([&](bool result) { second.push_back(result); }, Define::AdsPlacement::BUY_ADS_UNIT);
    // No frame has run since the second request, so the refusal is answered within the call. The
    // later check shows that it is not answered again when the first ad ends.
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_FALSE(Shown(Define::UIName::MESSAGE_POPUP));
    RunFor(1);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_FALSE(Shown(Define::UIName::MESSAGE_POPUP));
    EXPECT_EQ(analytics->GetSaveData().rewardVideoViews, 1);
}

// ---------------------------------------------------------------- the interstitial

enum class EBefore { Nothing, Reward, Interstitial };

struct GapCase {
    const char* name;
    EBefore before;
    float timeScale;
    double realSeconds;  // after it, before the question
    bool ready;
};

TEST_F(GameAdsTest, InterstitialsKeepThirtySecondsOfGameTimeApart) {
    // The gap is counted in game time, so a time scale of 0 keeps it closed even after 120 real
    // seconds. The two battle rows put the 30 s mark between 22 and 23.2 real seconds, which fits
    // a scale near 1.3 (23.2 x 1.3 = 30.16); another BATTLE_TIME_SCALE needs other numbers here.
    const GapCase cases[] = {
        {"the first of a run", EBefore::Nothing, 1, 0, true},
        {"10 s after a reward", EBefore::Reward, 1, 10, false},
        {"30 s after a reward", EBefore::Reward, 1, 30.1, true},
        {"29 s after an interstitial", EBefore::Interstitial, 1, 29, false},
        {"31 s after an interstitial", EBefore::Interstitial, 1, 31, true},
        {"in battle, 22 s of real time", EBefore::Reward, Define::BATTLE_TIME_SCALE, 22, false},
        {"in battle, 23.2 s of real time", EBefore::Reward, Define::BATTLE_TIME_SCALE, 23.2, true},
        {"the time scale at 0", EBefore::Reward, 0, 120, false},
    };
    for (const GapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The time scale is global, and the one left by the former row would change how start-up
        // and the ad run.
        engine::Time::SetTimeScale(1);
        AdNetwork::BeginTestMode(adtest::TestSettings());
        Build();
        if (c.before == EBefore::Reward) ads->ShowReward(nullptr, Define::AdsPlacement::GACHA);
        if (c.before == EBefore::Interstitial)
            ads->ShowInterstitial(nullptr, Define::AdsPlacement::BATTLE_RESULT_TO_HOME);
        if (c.before != EBefore::Nothing) {
            // An interstitial first waits out its half-second pause, so 0.6 s is enough to bring
            // it on screen. The assertion confirms that the gap has begun.
            RunFor(0.6);  // the ad is displayed or its reward earned within this
            ASSERT_FALSE(ads->IsInterstitialAdsReady());
            // From the moment the reward or the display came.
            RunFor(0.1);
        }
        // The scale changes only now, so the ad itself starts at normal speed. The 0.1 s already
        // run is taken off: 30.1 leaves 30.
        engine::Time::SetTimeScale(c.timeScale);
        RunFor(c.realSeconds - (c.before == EBefore::Nothing ? 0 : 0.1), 0.1);
        EXPECT_EQ(ads->IsInterstitialAdsReady(), c.ready);
    }
    engine::Time::SetTimeScale(1);
}

TEST_F(GameAdsTest, AnInterstitialStandsBehindTheLoadingOverlayAndReportsWhileOnScreen) {
    AdNetwork::ScriptShows(EAdFormat::Interstitial, {EShowOutcome::Completed});
    engine::Time::SetTimeScale(0);  // the short pause is real time
    std::vector<bool> results;
    // Both flags start opposite to the expected value, so the checks fail if the callback did not
    // run.
    bool adUpAtAnswer = false, overlayAtAnswer = true;
    ads->ShowInterstitial(
        [&](bool result) {
            results.push_back(result);
            adUpAtAnswer = wrapper->IsAdShowing();
            overlayAtAnswer = Shown(Define::UIName::LOADING_AD_POPUP);
        },
        Define::AdsPlacement::BATTLE_RESULT_TO_HOME);
    EXPECT_TRUE(Shown(Define::UIName::LOADING_AD_POPUP));
    // 0.45 s and then 0.55 s bracket the half-second pause: no request before its end, one after
    // it.
    RunFor(0.45);
    EXPECT_EQ(AdNetwork::ShowRequests(EAdFormat::Interstitial), 0);
    EXPECT_TRUE(Shown(Define::UIName::LOADING_AD_POPUP));
    RunFor(0.1);
    EXPECT_EQ(AdNetwork::ShowRequests(EAdFormat::Interstitial), 1);
    RunFor(0.5);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(adUpAtAnswer);  // the caller goes on under the ad
    EXPECT_FALSE(overlayAtAnswer);
    EXPECT_FALSE(Shown(Define::UIName::LOADING_AD_POPUP));
    EXPECT_EQ(analytics->GetSaveData().interstitialAdViews, 1);
    EXPECT_EQ(analyticstest::CountEvents("interstitial_show", "placement=BattleResultToHome"), 1);
    engine::Time::SetTimeScale(1);
}

TEST_F(GameAdsTest, AnInterstitialThatNeverAnswersStillFreesTheScreen) {
    AdNetwork::ScriptShows(EAdFormat::Interstitial, {EShowOutcome::NoAnswer});
    std::vector<bool> results;
    ads->ShowInterstitial([&](bool result) { results.push_back(result); },
                          Define::AdsPlacement::BATTLE_RESULT_TO_HOME);
    // 0.2 s before the deadline the overlay still stands and nobody has been answered; 0.4 s
    // later, 0.2 s past it, the answer is false. Built on the constant, the test follows a change
    // to the timeout.
    RunFor(0.5 + AdsManagerMax::SHOW_ANSWER_TIMEOUT_SECONDS - 0.2);
    EXPECT_TRUE(Shown(Define::UIName::LOADING_AD_POPUP));
    EXPECT_TRUE(results.empty());
    RunFor(0.4);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(Shown(Define::UIName::LOADING_AD_POPUP));
    EXPECT_EQ(analytics->GetSaveData().interstitialAdViews, 0);
    EXPECT_TRUE(ads->IsInterstitialAdsReady());  // nothing was shown, so no gap
}

TEST_F(GameAdsTest, WithNoInterstitialReadyTheOverlayOnlyStandsForItsPause) {
    AdNetwork::BeginTestMode(adtest::TestSettings());
    AdNetwork::ScriptLoads(EAdFormat::Interstitial, {ELoadOutcome::NoAnswer});
    Build();
    std::vector<bool> results;
    ads->ShowInterstitial([&](bool result) { results.push_back(result); },
                          Define::AdsPlacement::BATTLE_RESULT_TO_HOME);
    // Just past the pause: with no ad loaded, the answer comes without waiting for the show
    // timeout.
    RunFor(0.55);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(Shown(Define::UIName::LOADING_AD_POPUP));
    EXPECT_FALSE(Shown(Define::UIName::MESSAGE_POPUP));  // only the reward gate explains a missing ad
}

// ---------------------------------------------------------------- app-open and banner

TEST_F(GameAdsTest, TheAppOpenAdIsAskedForOnceARun) {
    ASSERT_TRUE(ads->AppOpenAdsReady());
    ads->ShowAppOpenAds();
    Frames(5);
    ads->ShowAppOpenAds();
    Frames(5);
    EXPECT_EQ(AdNetwork::ShowRequests(EAdFormat::AppOpen), 1);
    EXPECT_FALSE(ads->AppOpenAdsReady());

    // Asked for when none was ready, it is not asked for again once one is.
    AdNetwork::BeginTestMode(adtest::TestSettings());
    // The first load fails, so the first ask finds nothing. A later load succeeds, as the
    // assertion on the wrapper confirms, and still no request follows: asking uses up the run's
    // one chance, even if nothing was shown. Build makes a new facade, so the asks of the first
    // half do not cause this.
    AdNetwork::ScriptLoads(EAdFormat::AppOpen, {ELoadOutcome::Failed});
    Build();
    ads->ShowAppOpenAds();
    RunFor(3);
    ASSERT_TRUE(wrapper->IsAppOpenReady());
    ads->ShowAppOpenAds();
    Frames(5);
    EXPECT_EQ(AdNetwork::ShowRequests(EAdFormat::AppOpen), 0);
}

TEST_F(GameAdsTest, TheBannerShowsOnRequestAndNoSecretIsEverLogged) {
    ads->ShowBanner();
    Frame();
    EXPECT_TRUE(AdNetwork::IsBannerVisible(adtest::BANNER_UNIT));
    // Both full-screen formats are requested before the log check, so that their lines are
    // searched too and not just the banner's.
    ads->ShowReward(nullptr, Define::AdsPlacement::GACHA);
    ads->ShowInterstitial(nullptr, Define::AdsPlacement::BATTLE_RESULT_TO_HOME);
    RunFor(2);
    ExpectNoSecretsLogged(adtest::TestSettings());
}

}  // namespace
