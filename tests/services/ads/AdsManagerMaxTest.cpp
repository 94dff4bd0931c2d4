/*
 * Drives AdsManagerMax frame by frame against the scripted test mode of AdNetwork and checks when
 * it loads, what it answers and how often. A test first scripts the outcomes of loads and shows,
 * then starts the wrapper, then runs frames. Answers are collected as strings in a trace, so that
 * their order and their number are compared together. Where a loop needs a clean start for each
 * case, it calls BeginTestMode, then Rebuild, and only then scripts and starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "sdk/ads/AdNetwork.h"
#include "services/ads/AdsManagerMax.h"
#include "tests/sdk/ads/AdFixture.h"

namespace {

using Dastrel::Libs::AdsManagerMax;
using Dastrel::Libs::AdUnits;
using sdk::AdNetwork;
using sdk::EAdFormat;
using sdk::ELoadOutcome;
using sdk::EShowOutcome;
using sdk::ScriptedShow;

// Key and units are plain fields so that a test can change them before Start. Only the Android
// units are filled in; the iOS ones stay empty.
struct FakeProvider : Dastrel::Libs::IAdUnitMaxProvider {
    std::string key = adtest::TestKey();
    AdUnits units{adtest::INTERSTITIAL_UNIT, adtest::BANNER_UNIT, adtest::REWARDED_UNIT,
                  adtest::APP_OPEN_UNIT};
    std::string SDKKey() override { return key; }
    AdUnits AdUnitsAndroid() override { return units; }
    AdUnits AdUnitsIOS() override { return {}; }
};

class AdsManagerMaxTest : public adtest::AdFixture {
protected:
    // The member initialisers have run by now, so Rebuild finds a null ads and has nothing to
    // destroy the first time.
    AdsManagerMaxTest() { Rebuild(); }
    // A fresh wrapper; the one before gives way at the end of the frame.
    void Rebuild() {
        if (ads) engine::GameObject::Destroy(ads->gameObject());
        ads = &engine::GameObject::Create("Ads").AddComponent<AdsManagerMax>();
        // The wrapper is given the address of the fixture's own provider, so every wrapper built
        // in a test reads the same key and units.
        ads->Delegate = &provider;
    }
    // The SDK starts on the next frame and the first loads are in on the one after.
    void Start() {
        ads->Init(nullptr, sdk::EBannerPosition::BottomCenter);
        Frames(2);
    }
    // Requests an ad and records each callback in trace. The trace is held by reference and must
    // stay alive until the answer is in, which can take many frames. App-open ads take no hidden
    // callback, so "hidden" cannot appear in their traces, and a banner does nothing here.
    void Show(EAdFormat format, std::vector<std::string>& trace) {
        auto action = [&trace](bool result) { trace.push_back(result ? "action(true)" : "action(false)"); };
        auto hidden = [&trace] { trace.push_back("hidden"); };
        if (format == EAdFormat::Interstitial) ads->ShowInterstitial(action, hidden);
        if (format == EAdFormat::Rewarded) ads->ShowRewardedAds(action, hidden);
        if (format == EAdFormat::AppOpen) ads->ShowAppOpenAd(action);
    }
    // Any format other than the first two is taken as app-open, so callers must keep banners out.
    bool Ready(EAdFormat format) const {
        if (format == EAdFormat::Interstitial) return ads->IsInterstitialReady();
        if (format == EAdFormat::Rewarded) return ads->IsRewardAdsAvailible();
        return ads->IsAppOpenReady();
    }

    FakeProvider provider;
    AdsManagerMax* ads = nullptr;
};

// ---------------------------------------------------------------- loads and their back-off

struct BackoffCase {
    const char* name;
    EAdFormat format;
    std::vector<ELoadOutcome> loads;
    std::vector<float> retryDelays;  // after each failure, in order
};

TEST_F(AdsManagerMaxTest, FailedLoadsRetryWithTheBackOffOfTheirFormat) {
    using L = ELoadOutcome;
    const L F = L::Failed, OK = L::Loaded;
    // Waits start at 2 s and double, up to 64 s for interstitial and rewarded and 8 s for app-open
    // and banner. A success starts the count again except for banners: after two failures, a
    // success and a failure, app-open waits 2, 4, 2 but a banner 2, 4, 8.
    const BackoffCase cases[] = {
        {"interstitial, a long run",
         EAdFormat::Interstitial,
         {F, F, F, F, F, F, F, F},
         {2, 4, 8, 16, 32, 64, 64, 64}},
        {"interstitial, a success between", EAdFormat::Interstitial, {F, F, OK, F, F}, {2, 4, 2, 4}},
        {"rewarded, a long run", EAdFormat::Rewarded, {F, F, F, F, F, F, F}, {2, 4, 8, 16, 32, 64, 64}},
        {"rewarded, a success between", EAdFormat::Rewarded, {F, OK, F}, {2, 2}},
        {"app-open, a long run", EAdFormat::AppOpen, {F, F, F, F, F}, {2, 4, 8, 8, 8}},
        {"app-open, a success between", EAdFormat::AppOpen, {F, F, OK, F}, {2, 4, 2}},
        {"banner, a long run", EAdFormat::Banner, {F, F, F, F, F}, {2, 4, 8, 8, 8}},
        {"banner, never reset by a success", EAdFormat::Banner, {F, F, OK, F}, {2, 4, 8}},
    };
    constexpr double STEP = 0.05;
    for (const BackoffCase& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::AdSettings settings = adtest::TestSettings();
        settings.bannerRefreshSeconds = 10;  // how a shown banner loads again after a success
        AdNetwork::BeginTestMode(settings);
        Rebuild();
        AdNetwork::ScriptLoads(c.format, c.loads);
        // A silent show brings on one further load, where a completed one brings two, so each
        // scripted load result stays matched to one recorded request.
        AdNetwork::ScriptShows(c.format, std::vector<ScriptedShow>(3, EShowOutcome::NoAnswer));
        ads->Init(nullptr, sdk::EBannerPosition::BottomCenter);
        ads->ShowBanner();
        Frame(STEP);
        // The first call came before the SDK had started, this one after its starting frame. The
        // banner has to be shown, since its refresh is what loads again after a success.
        ads->ShowBanner();

        std::vector<double> loadTimes;
        std::vector<std::string> trace;
        // Runs until there is one more load than scripted, because the last wait ends at the load
        // after it. The limit of 8000 frames of 0.05 s is 400 s; the longest case waits 2 + 4 + 8
        // + 16 + 32 + 3 * 64 = 254 s.
        for (int frame = 0; frame < 8000 && loadTimes.size() <= c.loads.size(); ++frame) {
            // Requests are found by polling the counter, so a recorded time can be later than the
            // request, but by no more than about a frame.
            while (static_cast<int>(loadTimes.size()) < AdNetwork::LoadRequests(c.format))
                loadTimes.push_back(engine::Time::Seconds());
            if (c.format != EAdFormat::Banner && Ready(c.format))
                Show(c.format, trace);  // a success: show it
            Frame(STEP);
        }
        // The loop below reads loadTimes[i + 1], so it needs this extra entry.
        ASSERT_GT(loadTimes.size(), c.loads.size());
        size_t failure = 0;
        for (size_t i = 0; i < c.loads.size(); ++i) {
            // The gap after a success depends on the show or the refresh, not on the back-off.
            if (c.loads[i] != F) continue;
            ASSERT_LT(failure, c.retryDelays.size());
            const double gap = loadTimes[i + 1] - loadTimes[i];
            const double expected = c.retryDelays[failure++];
            // A retry may not come early but may be up to three frames late, as the failure has to
            // arrive and the request be noticed: a wait of 8 s has to fall between 8 and 8.15 s.
            // The index is already raised, so the message counts failures from 1.
            EXPECT_GE(gap, expected - 1e-6) << "after failure " << failure;
            EXPECT_LE(gap, expected + 3 * STEP + 1e-6) << "after failure " << failure;
        }
    }
}

TEST_F(AdsManagerMaxTest, RetriesWaitOnGameTimeAndStandStillAtTimeScaleZero) {
    AdNetwork::ScriptLoads(EAdFormat::Rewarded, {ELoadOutcome::Failed});
    Start();
    ASSERT_EQ(AdNetwork::LoadRequests(EAdFormat::Rewarded), 1);
    engine::Time::SetTimeScale(0);
    // Far longer than the 2 s of the first retry, so a wait on unscaled time would have ended
    // here.
    RunFor(30, 0.1);
    EXPECT_EQ(AdNetwork::LoadRequests(EAdFormat::Rewarded), 1);
    engine::Time::SetTimeScale(1);
    // The 2 s wait and a few frames more, for the request and its result. The script held only one
    // failure, so this load succeeds.
    RunFor(2.2, 0.1);
    EXPECT_EQ(AdNetwork::LoadRequests(EAdFormat::Rewarded), 2);
    EXPECT_TRUE(ads->IsRewardAdsAvailible());
}

TEST_F(AdsManagerMaxTest, TheLogLinesAreExactAndNeverQuoteTheKeyOrTheIds) {
    for (EAdFormat format :
         {EAdFormat::Banner, EAdFormat::Interstitial, EAdFormat::Rewarded, EAdFormat::AppOpen})
        AdNetwork::ScriptLoads(format, {ELoadOutcome::Failed});
    AdNetwork::ScriptShows(EAdFormat::Interstitial, {EShowOutcome::DisplayFailed});
    Start();
    // Long enough for the first retries after 2 s, so the interstitial that failed at the start is
    // loaded by now.
    RunFor(2.5);
    ASSERT_TRUE(ads->IsInterstitialReady());
    // Shown without a callback: the failure must be logged even when nobody waits for the answer.
    ads->ShowInterstitial(nullptr);
    Frames(2);

    // The prefix is spelled in two ways and the network's message follows the event name without a
    // space. Whole lines are compared in order, so any change to the wording, or one more line,
    // fails here.
    const std::vector<std::string> expected = {
        "AdsManager: Max SDK Initialized",
        "AdsManager: OnBannerAdLoadFailedEventNo fill",
        "Adsmanager: OnInterstitialLoadFailedEventNo fill",
        "Adsmanager: OnInterstitialAdFailedToDisplayEventThe ad could not be displayed",
    };
    EXPECT_EQ(logs, expected);  // rewarded and app-open failures are retried without a word
    EXPECT_TRUE(errors.empty());
    ExpectNoSecretsLogged(adtest::TestSettings());
}

// ---------------------------------------------------------------- shows: one answer per request

struct ShowOutcomeCase {
    const char* name;
    EAdFormat format;
    ScriptedShow show;
    std::vector<std::string> trace;
    int loads;               // load requests of the format, from its set-up on
    double answerNotBefore;  // seconds after the show
};

TEST_F(AdsManagerMaxTest, EachShowOutcomeAnswersItsRequestExactlyOnce) {
    const double TIMEOUT = AdsManagerMax::SHOW_ANSWER_TIMEOUT_SECONDS;
    const double GRACE = AdsManagerMax::REWARD_GRACE_SECONDS;
    // Three loads are the one at set-up, one for the show and one after the ad closes or fails. A
    // silent ad sends no such event and stays at two, as does a failed app-open ad. A rewarded ad
    // closed without a reward is answered only after the grace time, so "hidden" comes first: a
    // reward 0.3 s after the close still counts, one after 3 s does not.
    const ShowOutcomeCase cases[] = {
        {"interstitial watched",
         EAdFormat::Interstitial,
         EShowOutcome::Completed,
         {"action(true)", "hidden"},
         3,
         0},
        {"interstitial closed",
         EAdFormat::Interstitial,
         EShowOutcome::ClosedEarly,
         {"action(true)", "hidden"},
         3,
         0},
        {"interstitial fails", EAdFormat::Interstitial, EShowOutcome::DisplayFailed, {"action(false)"}, 3, 0},
        {"interstitial silent",
         EAdFormat::Interstitial,
         EShowOutcome::NoAnswer,
         {"action(false)"},
         2,
         TIMEOUT},
        {"rewarded watched", EAdFormat::Rewarded, EShowOutcome::Completed, {"action(true)", "hidden"}, 3, 0},
        {"rewarded closed early",
         EAdFormat::Rewarded,
         EShowOutcome::ClosedEarly,
         {"hidden", "action(false)"},
         3,
         GRACE},
        {"rewarded, reward soon after the close",
         EAdFormat::Rewarded,
         ScriptedShow(EShowOutcome::RewardAfterClose, 0.3f),
         {"hidden", "action(true)"},
         3,
         0.3},
        {"rewarded, reward long after the close",
         EAdFormat::Rewarded,
         ScriptedShow(EShowOutcome::RewardAfterClose, 3),
         {"hidden", "action(false)"},
         3,
         GRACE},
        {"rewarded fails", EAdFormat::Rewarded, EShowOutcome::DisplayFailed, {"action(false)"}, 3, 0},
        {"rewarded silent", EAdFormat::Rewarded, EShowOutcome::NoAnswer, {"action(false)"}, 2, TIMEOUT},
        {"app-open watched", EAdFormat::AppOpen, EShowOutcome::Completed, {"action(true)"}, 3, 0},
        {"app-open fails, no new load",
         EAdFormat::AppOpen,
         EShowOutcome::DisplayFailed,
         {"action(false)"},
         2,
         0},
        {"app-open silent", EAdFormat::AppOpen, EShowOutcome::NoAnswer, {"action(false)"}, 2, TIMEOUT},
    };
    for (const ShowOutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdNetwork::BeginTestMode(adtest::TestSettings());
        Rebuild();
        AdNetwork::ScriptShows(c.format, {c.show});
        Start();
        ASSERT_TRUE(Ready(c.format));

        std::vector<std::string> trace;
        // Stays negative if no answer comes, which makes the time check below fail as well.
        double answeredAt = -1;
        const double shownAt = engine::Time::UnscaledSeconds();
        Show(c.format, trace);
        EXPECT_TRUE(trace.empty());  // never inside the call
        // Keeps running after the answer, so a second one would show up in the trace.
        for (int i = 0; i < 600; ++i) {
            Frame();
            if (answeredAt < 0)
                for (const auto& t : trace)
                    if (t.rfind("action", 0) == 0) answeredAt = engine::Time::UnscaledSeconds();
        }
        EXPECT_EQ(trace, c.trace);
        EXPECT_EQ(AdNetwork::LoadRequests(c.format), c.loads);
        EXPECT_GE(answeredAt - shownAt, c.answerNotBefore - 1e-6);
        EXPECT_FALSE(ads->IsAdShowing());
    }
}

TEST_F(AdsManagerMaxTest, ASecondRequestNeverTakesTheFirstOnesResult) {
    AdNetwork::ScriptShows(EAdFormat::Rewarded, {EShowOutcome::Completed});
    AdNetwork::ScriptShows(EAdFormat::Interstitial, {EShowOutcome::Completed});
    Start();
    std::vector<std::string> first, second;
    Show(EAdFormat::Rewarded, first);
    Frame();  // the ad is up, and the next one is already loaded
    ASSERT_TRUE(ads->IsRewardAdsAvailible());
    Show(EAdFormat::Rewarded, second);
    // Unlike an accepted request, a refused one is answered inside the call.
    EXPECT_EQ(second, std::vector<std::string>{"action(false)"});  // at once: the first is still open
    Frames(5);
    EXPECT_EQ(first, (std::vector<std::string>{"action(true)", "hidden"}));
    // Checked again after the first ad has ended, to show that none of its events reached the
    // second request.
    EXPECT_EQ(second, std::vector<std::string>{"action(false)"});

    first.clear();
    second.clear();
    Show(EAdFormat::Interstitial, first);
    Frame();
    Show(EAdFormat::Interstitial, second);
    Frames(5);
    EXPECT_EQ(first, (std::vector<std::string>{"action(true)", "hidden"}));
    EXPECT_EQ(second, std::vector<std::string>{"action(false)"});
}

// The first ad's reward comes 3 s after its closing, too late for it, and lands while the second ad,
// closed early, is still in its own grace window: it is not the second's reward.
TEST_F(AdsManagerMaxTest, ALateRewardPaysNoOtherRequestThanTheOneWhoseAdEarnedIt) {
    AdNetwork::ScriptShows(EAdFormat::Rewarded,
                           {ScriptedShow(EShowOutcome::RewardAfterClose, 3), EShowOutcome::ClosedEarly});
    Start();
    std::vector<std::string> first, second;
    Show(EAdFormat::Rewarded, first);
    // Past the grace time, so the first request is settled, but short of the reward due 3 s after
    // the close.
    RunFor(2.3);
    EXPECT_EQ(first, (std::vector<std::string>{"hidden", "action(false)"}));
    ASSERT_TRUE(ads->IsRewardAdsAvailible());
    Show(EAdFormat::Rewarded, second);
    // Brings the total to 3.1 s, just past the late reward, with the second ad already closed.
    RunFor(0.8);  // the first ad's reward comes in this stretch
    RunFor(AdsManagerMax::REWARD_GRACE_SECONDS);
    EXPECT_EQ(second, (std::vector<std::string>{"hidden", "action(false)"}));
    // The late reward must not give the first request a second answer either.
    EXPECT_EQ(first, (std::vector<std::string>{"hidden", "action(false)"}));
}

// A request whose ad neither displays nor fails in time is settled as not shown. When that ad displays
// after all (and, for a rewarded one, earns its reward and closes) while a newer request waits for its
// own ad, none of its events is taken for the newer request's.
TEST_F(AdsManagerMaxTest, TheLateShowingOfATimedOutRequestNeverCountsForANewerOne) {
    const double TIMEOUT = AdsManagerMax::SHOW_ANSWER_TIMEOUT_SECONDS;
    for (EAdFormat format : {EAdFormat::Interstitial, EAdFormat::Rewarded, EAdFormat::AppOpen}) {
        SCOPED_TRACE(sdk::AdFormatName(format));
        AdNetwork::BeginTestMode(adtest::TestSettings());
        Rebuild();
        // The first ad displays 1 s after its request has timed out. The second is silent, so any
        // answer but its own time-out must have come from the first ad.
        AdNetwork::ScriptShows(format,
                               {ScriptedShow(EShowOutcome::LateDisplay, static_cast<float>(TIMEOUT + 1)),
                                EShowOutcome::NoAnswer});
        Start();
        std::vector<std::string> first, second;
        Show(format, first);
        // Stops half a second after the time-out, leaving another half second before the late ad
        // appears in the second request's wait.
        RunFor(TIMEOUT + 0.5);
        EXPECT_EQ(first, std::vector<std::string>{"action(false)"});
        ASSERT_TRUE(Ready(format));
        Show(format, second);  // the first ad shows up in this one's wait
        RunFor(TIMEOUT + 1);
        EXPECT_EQ(second, std::vector<std::string>{"action(false)"});
        EXPECT_EQ(first, std::vector<std::string>{"action(false)"});
    }
}

// One lost event must not block a format for the run: a displayed ad whose closing never comes is
// settled as closed once it has been up longer than any ad runs.
TEST_F(AdsManagerMaxTest, ADisplayedAdWhoseClosingIsLostIsSettledAfterItsTimeOut) {
    const double TIMEOUT = AdsManagerMax::CLOSE_ANSWER_TIMEOUT_SECONDS;
    struct Case {
        EAdFormat format;
        std::vector<std::string> before;  // up to just before the time-out
        std::vector<std::string> after;
    };
    // Interstitial and app-open ads are answered true once displayed. A rewarded one stays open,
    // since neither a reward nor a close has come, and ends as closed without a reward.
    const Case cases[] = {
        {EAdFormat::Interstitial, {"action(true)"}, {"action(true)", "hidden"}},
        {EAdFormat::Rewarded, {}, {"hidden", "action(false)"}},
        {EAdFormat::AppOpen, {"action(true)"}, {"action(true)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(sdk::AdFormatName(c.format));
        AdNetwork::BeginTestMode(adtest::TestSettings());
        Rebuild();
        AdNetwork::ScriptShows(c.format, {EShowOutcome::NeverHidden, EShowOutcome::Completed});
        Start();
        std::vector<std::string> lost, refused, next;
        Show(c.format, lost);
        // One second short of the time-out; the 2 s run further down then ends one second past it.
        RunFor(TIMEOUT - 1, 0.1);
        EXPECT_EQ(lost, c.before);
        Show(c.format, refused);
        EXPECT_EQ(refused, std::vector<std::string>{"action(false)"});  // still open
        RunFor(2, 0.1);
        EXPECT_EQ(lost, c.after);
        EXPECT_FALSE(ads->IsAdShowing());
        ASSERT_TRUE(Ready(c.format));
        // The format has to be usable again: the second scripted show completes and its first
        // callback is action(true).
        Show(c.format, next);
        RunFor(0.5);
        EXPECT_FALSE(next.empty());
        // front() on an empty vector is undefined, and the expectation above does not stop the
        // test.
        if (!next.empty()) EXPECT_EQ(next.front(), "action(true)");
    }
}

TEST_F(AdsManagerMaxTest, AShowBeforeTheSdkHasStartedIsAnsweredFalse) {
    // No frame is run after Init, so the SDK has not started when the shows are requested, and
    // each must be answered inside its call.
    ads->Init(nullptr, sdk::EBannerPosition::BottomCenter);
    for (EAdFormat format : {EAdFormat::Interstitial, EAdFormat::Rewarded, EAdFormat::AppOpen}) {
        std::vector<std::string> trace;
        Show(format, trace);
        EXPECT_EQ(trace, std::vector<std::string>{"action(false)"}) << sdk::AdFormatName(format);
    }
    EXPECT_FALSE(ads->isInitialize);
}

TEST_F(AdsManagerMaxTest, AFormatWithAnEmptyUnitIdIsNeverSetUp) {
    // Cleared before Start, so that the set-up already sees the empty ids.
    provider.units.rewardedAdunit.clear();
    provider.units.bannerAdunit.clear();
    Start();
    ads->ShowBanner();
    Frames(3);
    EXPECT_EQ(AdNetwork::LoadRequests(EAdFormat::Rewarded), 0);
    EXPECT_EQ(AdNetwork::LoadRequests(EAdFormat::Banner), 0);
    std::vector<std::string> trace;
    Show(EAdFormat::Rewarded, trace);
    // A format that was not set up still answers its request, so a caller is not left waiting.
    EXPECT_EQ(trace, std::vector<std::string>{"action(false)"});
    EXPECT_TRUE(ads->IsInterstitialReady());  // the others are not affected
}

TEST_F(AdsManagerMaxTest, ItsRecordIsAnEmptyObjectThatNeverMarksItselfChanged) {
    EXPECT_EQ(ads->SaveKey(), "AdsManagerMax");
    EXPECT_EQ(ads->GetData(), "{}");
    // Empty text and an object with an unknown field are both accepted, and neither leaves
    // anything in the record.
    ads->SetData("");
    ads->SetData(R"({"fromAnOlderBuild": 3})");
    EXPECT_EQ(ads->GetData(), "{}");
    EXPECT_FALSE(ads->DataChanged());
    // Valid JSON that is not an object is refused with an exception rather than ignored.
    EXPECT_THROW(ads->SetData("[1, 2]"), std::runtime_error);  // the save service starts it afresh
}

}  // namespace
