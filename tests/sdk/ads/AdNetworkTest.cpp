/*
 * Checks the ad network's contract from two sides. The first group steps a manual clock and
 * scripts how loads and shows turn out, then compares the events that arrive, their order and
 * their frames. The second runs a headless application with a person as the viewer, so ads appear
 * as objects in the world and are closed or clicked through pointer events. Both follow the same
 * path: test mode, key, initialization, a frame for the answer, then load, another frame, and
 * show. Listeners are usually attached just before the part under test, so earlier events stay out
 * of the comparison.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/render/HeadlessPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "sdk/ads/AdCallbacks.h"
#include "sdk/ads/AdNetwork.h"
#include "tests/sdk/ads/AdFixture.h"

namespace {

using namespace sdk;
using adtest::AdFixture;

// Every event of a format, in the order they arrived, with the frame each came in.
struct Trace {
    // The two lists run in parallel: frames[i] is the frame on which events[i] arrived.
    std::vector<std::string> events;
    std::vector<int64_t> frames;
    void Add(std::string what) {
        events.push_back(std::move(what));
        frames.push_back(engine::Time::FrameCount());
    }
    // The listeners keep a pointer to this trace and are not removed by it, so the trace must stay
    // in place until the callbacks are cleared or no more events can come.
    void Listen(AdEvents& e) {
        e.onAdLoaded.Add([this](const AdInfo&) { Add("loaded"); });
        e.onAdLoadFailed.Add([this](const ErrorInfo& err) { Add("load failed: " + err.message); });
        e.onAdDisplayed.Add([this](const AdInfo&) { Add("displayed"); });
        e.onAdDisplayFailed.Add(
            [this](const ErrorInfo& err, const AdInfo&) { Add("display failed: " + err.message); });
        e.onAdHidden.Add([this](const AdInfo&) { Add("hidden"); });
        e.onAdReceivedReward.Add([this](const Reward&, const AdInfo&) { Add("reward"); });
        e.onAdClicked.Add([this](const AdInfo&) { Add("clicked"); });
    }
};

// Sets the key before asking for the start. The answer is still pending on return; a frame has to
// run before the network counts as initialized.
void Start() {
    AdNetwork::SetSdkKey(adtest::TestKey());
    AdNetwork::InitializeSdk();
}

class AdNetworkTest : public AdFixture {
protected:
    // A failed assertion here leaves this helper but not the test that called it, so the test's
    // later checks still run and may fail as well.
    void Started() {
        Start();
        Frame();
        ASSERT_TRUE(AdNetwork::IsInitialized());
    }
};

TEST_F(AdNetworkTest, AnswersComeOnALaterFrameNeverInsideTheCall) {
    int started = 0;
    // Adds 1 for a successful start and 0 for a failed one, so a count of 1 means one successful
    // answer.
    AdCallbacks::onSdkInitialized.Add(
        [&](const SdkConfiguration& c) { started += c.isSuccessfullyInitialized; });
    Trace trace;
    trace.Listen(AdCallbacks::interstitial);

    Start();
    EXPECT_EQ(started, 0);
    Frame();
    EXPECT_EQ(started, 1);

    AdNetwork::LoadInterstitial(adtest::INTERSTITIAL_UNIT);
    EXPECT_TRUE(trace.events.empty());
    EXPECT_FALSE(AdNetwork::IsInterstitialReady(adtest::INTERSTITIAL_UNIT));
    Frame();
    EXPECT_EQ(trace.events, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(AdNetwork::IsInterstitialReady(adtest::INTERSTITIAL_UNIT));

    AdNetwork::ShowInterstitial(adtest::INTERSTITIAL_UNIT);
    // The count is still the 1 from "loaded": showing uses up the ad at once, but its "displayed"
    // event has not been sent from inside the call.
    EXPECT_EQ(trace.events.size(), 1u);
    EXPECT_FALSE(AdNetwork::IsInterstitialReady(adtest::INTERSTITIAL_UNIT));  // the shown ad is used up
}

TEST_F(AdNetworkTest, ScriptedLoadsPlayInOrderAndOneAdAtATimePerUnit) {
    Started();
    Trace interstitial, rewarded;
    interstitial.Listen(AdCallbacks::interstitial);
    rewarded.Listen(AdCallbacks::rewarded);
    // Each script is used up load by load. The first interstitial load fails, which frees the unit
    // for a second one, and that fills. The rewarded load gets no answer, so its unit stays busy.
    AdNetwork::ScriptLoads(EAdFormat::Interstitial, {ELoadOutcome::Failed, ELoadOutcome::Loaded});
    AdNetwork::ScriptLoads(EAdFormat::Rewarded, {ELoadOutcome::NoAnswer});

    AdNetwork::LoadInterstitial(adtest::INTERSTITIAL_UNIT);
    AdNetwork::LoadRewardedAd(adtest::REWARDED_UNIT);
    Frame();
    AdNetwork::LoadInterstitial(adtest::INTERSTITIAL_UNIT);
    Frame();
    AdNetwork::LoadInterstitial(adtest::INTERSTITIAL_UNIT);  // already has one: ignored
    AdNetwork::LoadRewardedAd(adtest::REWARDED_UNIT);        // still loading: ignored
    // Two seconds of frames give an ignored request time to produce a stray event, if it was going
    // to.
    Frames(120);

    EXPECT_EQ(interstitial.events, (std::vector<std::string>{"load failed: No fill", "loaded"}));
    EXPECT_TRUE(rewarded.events.empty());
    EXPECT_FALSE(AdNetwork::IsRewardedAdReady(adtest::REWARDED_UNIT));
    // Ignored requests count too: interstitial has one failed, one filled and one ignored, making
    // 3; rewarded has one unanswered and one ignored, making 2.
    EXPECT_EQ(AdNetwork::LoadRequests(EAdFormat::Interstitial), 3);
    EXPECT_EQ(AdNetwork::LoadRequests(EAdFormat::Rewarded), 2);
}

struct ShowCase {
    EAdFormat format;
    // A bare outcome converts to a scripted show; the late display case spells out the type to
    // pass its delay of 0.5 seconds as well.
    ScriptedShow show;
    std::vector<std::string> events;
};

TEST_F(AdNetworkTest, ScriptedShowsSendTheirEventsOneFrameApart) {
    const ShowCase cases[] = {
        {EAdFormat::Interstitial, EShowOutcome::Completed, {"displayed", "hidden"}},
        {EAdFormat::Rewarded, EShowOutcome::Completed, {"displayed", "reward", "hidden"}},
        {EAdFormat::Rewarded, EShowOutcome::ClosedEarly, {"displayed", "hidden"}},
        {EAdFormat::Rewarded, EShowOutcome::RewardAfterClose, {"displayed", "hidden", "reward"}},
        {EAdFormat::AppOpen, EShowOutcome::DisplayFailed, {"display failed: The ad could not be displayed"}},
        {EAdFormat::Interstitial, EShowOutcome::NoAnswer, {}},
        {EAdFormat::Rewarded, EShowOutcome::NeverHidden, {"displayed"}},
        {EAdFormat::Rewarded,
         ScriptedShow(EShowOutcome::LateDisplay, 0.5f),
         {"displayed", "reward", "hidden"}},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(std::string(AdFormatName(c.format)) + " outcome " +
                     std::to_string(static_cast<int>(c.show.outcome)));
        // Each case restarts the network and clears the callbacks before any frame runs, because
        // the previous case's trace has already gone out of scope while its listeners are still
        // registered.
        AdNetwork::BeginTestMode(adtest::TestSettings());
        adtest::ClearAdCallbacks();
        Started();
        // Any format other than rewarded and app open falls through to interstitial here and in
        // the two choices below, so a row for another format needs its own branch in all three.
        const std::string unit = c.format == EAdFormat::Rewarded  ? adtest::REWARDED_UNIT
                                 : c.format == EAdFormat::AppOpen ? adtest::APP_OPEN_UNIT
                                                                  : adtest::INTERSTITIAL_UNIT;
        auto load = c.format == EAdFormat::Rewarded  ? &AdNetwork::LoadRewardedAd
                    : c.format == EAdFormat::AppOpen ? &AdNetwork::LoadAppOpenAd
                                                     : &AdNetwork::LoadInterstitial;
        auto show = c.format == EAdFormat::Rewarded  ? &AdNetwork::ShowRewardedAd
                    : c.format == EAdFormat::AppOpen ? &AdNetwork::ShowAppOpenAd
                                                     : &AdNetwork::ShowInterstitial;
        // The ad is loaded before the trace listens, which is why no expected list begins with
        // "loaded".
        load(unit);
        Frame();
        Trace trace;
        trace.Listen(AdCallbacks::Of(c.format));
        AdNetwork::ScriptShows(c.format, {c.show});
        show(unit);
        // One second leaves room for the longest case, the display delayed by 0.5 seconds and the
        // two events after it.
        RunFor(1);
        EXPECT_EQ(trace.events, c.events);
        // Strictly rising frame numbers mean that no two events share a frame. Lists with fewer
        // than two events skip the loop.
        for (size_t i = 1; i < trace.frames.size(); ++i) EXPECT_GT(trace.frames[i], trace.frames[i - 1]);
        EXPECT_FALSE(AdNetwork::IsOverlayShowing());  // scripted shows play without one
    }
}

// A late event of an earlier showing must be told apart from the current one's: each show says the
// impression its events will carry.
TEST_F(AdNetworkTest, EveryEventOfAShowingCarriesTheImpressionItsShowReturned) {
    Started();
    std::vector<uint64_t> ids, returned;
    auto record = [&ids](const AdInfo& info) { ids.push_back(info.impressionId); };
    AdCallbacks::rewarded.onAdDisplayed.Add(record);
    // The reward event passes an extra argument, so it needs a wrapper around the common recorder.
    AdCallbacks::rewarded.onAdReceivedReward.Add(
        [&record](const Reward&, const AdInfo& info) { record(info); });
    AdCallbacks::rewarded.onAdHidden.Add(record);
    AdNetwork::ScriptShows(EAdFormat::Rewarded, {EShowOutcome::Completed, EShowOutcome::Completed});
    for (int show = 0; show < 2; ++show) {
        AdNetwork::LoadRewardedAd(adtest::REWARDED_UNIT);
        Frame();
        returned.push_back(AdNetwork::ShowRewardedAd(adtest::REWARDED_UNIT));
        // Twelve frames are enough for the three events, which come a frame apart, so the first
        // showing is over before the next load.
        RunFor(0.2);
    }
    // Two showings of three events each make six ids. This must stop the test on a mismatch, since
    // the lines below index up to 3 and slice the list there.
    ASSERT_EQ(ids.size(), 6u);
    EXPECT_NE(ids[0], 0u);
    // Positions 0 and 3 hold the first event of each showing, so they must equal what the two show
    // calls returned.
    EXPECT_EQ(returned, (std::vector<uint64_t>{ids[0], ids[3]}));
    EXPECT_EQ(std::vector<uint64_t>(ids.begin(), ids.begin() + 3), std::vector<uint64_t>(3, ids[0]));
    EXPECT_EQ(std::vector<uint64_t>(ids.begin() + 3, ids.end()), std::vector<uint64_t>(3, ids[3]));
    EXPECT_NE(ids[3], ids[0]);
}

TEST_F(AdNetworkTest, ShowingWithNothingReadyFailsToDisplayInsteadOfStayingSilent) {
    Started();
    Trace trace;
    trace.Listen(AdCallbacks::rewarded);
    // An id of 0 stands for no showing, yet the caller still gets a failure event on the next
    // frame and need not check the result to move on.
    EXPECT_EQ(AdNetwork::ShowRewardedAd(adtest::REWARDED_UNIT), 0u);  // refused before it began
    Frame();
    EXPECT_EQ(trace.events, std::vector<std::string>{"display failed: No ad is ready to show"});
}

TEST_F(AdNetworkTest, FillAndDisplayFailuresFollowTheSettings) {
    sdk::AdSettings settings = adtest::TestSettings();
    settings.fillRate = 0;
    AdNetwork::BeginTestMode(settings);
    Started();
    Trace trace;
    trace.Listen(AdCallbacks::interstitial);
    // Each load fails on the next frame and leaves the unit free, so five requests give five
    // separate failures instead of being ignored as already loading.
    for (int i = 0; i < 5; ++i) {
        AdNetwork::LoadInterstitial(adtest::INTERSTITIAL_UNIT);
        Frame();
    }
    EXPECT_EQ(trace.events, std::vector<std::string>(5, "load failed: No fill"));

    settings.fillRate = 1;
    settings.displayFailureRate = 1;
    settings.loadDelaySeconds = 0.5f;
    // New settings take effect through a fresh test mode and another start. The trace's listeners
    // stay registered across it, so the five old failures are emptied out rather than listening a
    // second time.
    AdNetwork::BeginTestMode(settings);
    Started();
    trace.events.clear();
    AdNetwork::LoadInterstitial(adtest::INTERSTITIAL_UNIT);
    // Ten frames are about 0.17 seconds, short of the 0.5 second delay; the half second run below
    // brings the total to about 0.67.
    Frames(10);
    EXPECT_TRUE(trace.events.empty());  // still on its way
    RunFor(0.5);
    AdNetwork::ShowInterstitial(adtest::INTERSTITIAL_UNIT);
    Frame();
    EXPECT_EQ(trace.events,
              (std::vector<std::string>{"loaded", "display failed: The ad could not be displayed"}));
}

TEST_F(AdNetworkTest, ABadKeyOrUnitIdIsReportedWithoutBeingQuoted) {
    const std::string badKey = "not-the-right-length-SECRET";
    AdNetwork::SetSdkKey(badKey);
    AdNetwork::InitializeSdk();
    Frames(5);
    EXPECT_FALSE(AdNetwork::IsInitialized());
    // Five frames pass but one error is expected, so a rejected key is reported once and not on
    // every frame. The assertion also guards the reads of errors[0] below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("SDK key"), std::string::npos);
    EXPECT_EQ(errors[0].find(badKey), std::string::npos);

    Trace trace;
    trace.Listen(AdCallbacks::rewarded);
    AdNetwork::LoadRewardedAd(adtest::REWARDED_UNIT);
    Frame();
    EXPECT_EQ(trace.events, std::vector<std::string>{"load failed: The SDK has not started"});

    // A rejected key does not block a later start: the same network initializes once it is given a
    // well-formed key.
    Started();
    trace.events.clear();
    const std::string badUnit = "XYZ-not-hex-SECRET";
    std::string message;
    AdCallbacks::rewarded.onAdLoadFailed.Add([&](const ErrorInfo& e) { message = e.message; });
    AdNetwork::LoadRewardedAd(badUnit);
    Frame();
    // Comparing the whole message, not a part of it, also proves that the bad id is not quoted in
    // it.
    EXPECT_EQ(message, "The ad unit id is not valid");
}

// ---------------------------------------------------------------- on the desktop, with a person at the
// window

class AdOverlayTest : public testing::Test {
protected:
    // Unlike the other fixture, this one lets the application drive the frames and installs no
    // manual clock. The Person viewer makes shows open an overlay, and the ad lengths of 2 and 3
    // seconds are the ones the tests below time their steps against. The closing frame delivers
    // the answer to the start.
    AdOverlayTest() {
        engine::Time::Reset();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        engine::Debug::SetEcho(false);
        world = std::make_unique<engine::World>();
        app = std::make_unique<engine::Application>(platform, *world, engine::Application::Options{});
        sdk::AdSettings settings = adtest::TestSettings();
        settings.viewer = EAdViewer::Person;
        settings.interstitialSeconds = 2;
        settings.rewardedSeconds = 3;
        AdNetwork::BeginTestMode(settings);
        AdNetwork::SetSdkKey(adtest::TestKey());
        AdNetwork::InitializeSdk();
        Frame();
    }
    ~AdOverlayTest() override {
        // The application was built on references to the world and the platform, so it goes first;
        // the platform, declared before both, is destroyed last.
        app.reset();
        world.reset();
        adtest::ClearAdCallbacks();
        engine::Debug::SetEcho(true);
        engine::Time::Reset();
        engine::Input::Reset();
        engine::EventSystem::Reset();
    }
    void Frame() { app->RunFrame(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void RunFor(double seconds) {
        // Counts sixty frames to the second, with 0.5 added so that a product just under a whole
        // number rounds up: 3.2 seconds gives 192 frames even if it comes out as 191.999.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Frame();
    }
    // Finds the object by path and clicks the centre of its rectangle on the screen. A missing
    // object or rectangle fails the test but returns only from this helper.
    void Click(const std::string& path) {
        engine::GameObject* go = world->FindByPath(path);
        ASSERT_NE(go, nullptr) << path;
        auto rect = engine::UISystem::ScreenRectOf(*go);
        ASSERT_TRUE(rect.has_value()) << path;
        ClickAt(rect->Center());
    }
    void ClickAt(engine::Vec2 at) {
        // Press and release go in on separate frames, so one click moves the application on by two
        // frames.
        for (auto kind : {engine::PlatformEvent::Kind::PointerDown, engine::PlatformEvent::Kind::PointerUp}) {
            engine::PlatformEvent e;
            e.kind = kind;
            e.position = at;
            platform.Push(e);
            Frame();
        }
    }
    bool Active(const std::string& path) const { return world->FindByPath(path) != nullptr; }

    engine::HeadlessPlatform platform;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::Application> app;
};

TEST_F(AdOverlayTest, ARewardedAdPaysOnlyWhenWatchedToItsEnd) {
    Trace trace;
    trace.Listen(AdCallbacks::rewarded);

    AdNetwork::LoadRewardedAd(adtest::REWARDED_UNIT);
    Frame();
    AdNetwork::ShowRewardedAd(adtest::REWARDED_UNIT);
    // One second into a three second ad, so the close below comes before the reward is earned.
    RunFor(1);
    ASSERT_TRUE(Active("AdNetwork/RewardedAd/closeButton"));  // it may be skipped at any time...
    Click("AdNetwork/RewardedAd/closeButton");
    Frames(2);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"loaded", "displayed", "hidden"}));  // ...for no reward
    EXPECT_FALSE(AdNetwork::IsOverlayShowing());

    trace.events.clear();
    AdNetwork::LoadRewardedAd(adtest::REWARDED_UNIT);
    Frame();
    AdNetwork::ShowRewardedAd(adtest::REWARDED_UNIT);
    // 3.2 seconds runs just past the ad's 3, so the reward has arrived. "hidden" is missing from
    // the list because the overlay waits for the close button.
    RunFor(3.2);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"loaded", "displayed", "reward"}));
    EXPECT_TRUE(AdNetwork::IsOverlayShowing());  // the person closes it
    Click("AdNetwork/RewardedAd/closeButton");
    Frames(2);
    EXPECT_EQ(trace.events.back(), "hidden");
    EXPECT_FALSE(Active("AdNetwork/RewardedAd"));
}

TEST_F(AdOverlayTest, AnInterstitialCoversTheGameAndClosesOnlyAfterItsCountDown) {
    // A game button beneath the ad: it must not be reachable while the ad is up.
    engine::GameObject& canvas = engine::GameObject::Create<engine::RectTransform>("GameCanvas");
    // The ad has to take clicks ahead of a canvas with this sorting order for the check below to
    // hold.
    canvas.AddComponent<engine::Canvas>().sortingOrder = 10;
    canvas.AddComponent<engine::CanvasScaler>();
    engine::GameObject& buttonObject =
        engine::GameObject::Create<engine::RectTransform>("play", &canvas.transform());
    static_cast<engine::RectTransform&>(buttonObject.transform()).SetSizeDelta({1080, 1920});
    buttonObject.AddComponent<engine::Image>();
    int gamePresses = 0;
    buttonObject.AddComponent<engine::Button>().onClick.Add([&] { ++gamePresses; });

    Trace trace;
    trace.Listen(AdCallbacks::interstitial);
    AdNetwork::LoadInterstitial(adtest::INTERSTITIAL_UNIT);
    Frame();
    AdNetwork::ShowInterstitial(adtest::INTERSTITIAL_UNIT);
    Frames(2);
    EXPECT_FALSE(Active("AdNetwork/InterstitialAd/closeButton"));
    // The same point is clicked again after the ad closes. The press counted then shows that the
    // point does hit the button, so the 0 here is the ad's doing and not a miss.
    ClickAt({20, 600});
    EXPECT_EQ(gamePresses, 0);

    // Together with the frames already run, this passes the 2 second count-down, after which the
    // close button can be found.
    RunFor(2);
    ASSERT_TRUE(Active("AdNetwork/InterstitialAd/closeButton"));
    Click("AdNetwork/InterstitialAd/closeButton");
    Frames(2);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"loaded", "displayed", "hidden"}));
    ClickAt({20, 600});
    EXPECT_EQ(gamePresses, 1);
}

TEST_F(AdOverlayTest, TheBannerIsAStripAtTheBottomOnceShownAndLoaded) {
    Trace trace;
    trace.Listen(AdCallbacks::banner);
    // Creating the banner also loads it: "loaded" arrives with no load call, while the banner
    // stays hidden until it is shown.
    AdNetwork::CreateBanner(adtest::BANNER_UNIT, EBannerPosition::BottomCenter);
    Frames(2);
    EXPECT_EQ(trace.events, std::vector<std::string>{"loaded"});
    EXPECT_FALSE(AdNetwork::IsBannerVisible(adtest::BANNER_UNIT));  // created hidden

    AdNetwork::ShowBanner(adtest::BANNER_UNIT);
    Frame();
    ASSERT_TRUE(AdNetwork::IsBannerVisible(adtest::BANNER_UNIT));
    auto strip = engine::UISystem::ScreenRectOf(*world->FindByPath("AdNetwork/Banner"));
    ASSERT_TRUE(strip.has_value());
    const engine::Vec2 screen = platform.Backend().ScreenSize();
    // The y axis runs downwards here, so a strip at the bottom has its far edge, y plus height, at
    // the screen's height.
    EXPECT_NEAR(strip->y + strip->height, screen.y, 0.5f);
    EXPECT_NEAR(strip->width, screen.x, 0.5f);
    EXPECT_LT(strip->height, screen.y / 10);
    engine::Rect layout = AdNetwork::GetBannerLayout(adtest::BANNER_UNIT);
    // The layout is given in density-independent units, so its height times the density must match
    // the strip's height in pixels.
    EXPECT_NEAR(layout.height * AdNetwork::GetScreenDensity(), strip->height, 0.5f);

    Click("AdNetwork/Banner/ad");
    Frame();
    EXPECT_EQ(trace.events.back(), "clicked");
    AdNetwork::HideBanner(adtest::BANNER_UNIT);
    Frame();
    EXPECT_FALSE(AdNetwork::IsBannerVisible(adtest::BANNER_UNIT));
}

}  // namespace
