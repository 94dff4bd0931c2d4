/*
 * Runs banner, interstitial, rewarded and app-open ads over one mediation SDK and turns its global
 * events into one yes-or-no answer for each show request. Init subscribes to the SDK's start; that
 * event subscribes the handlers of each format that has an ad unit id and begins the first loads.
 * A show call stores a PendingShow in its format's slot, and later events or a real-time timer
 * settle it. When a stored request is answered false its slot is emptied first, so the callback
 * may ask for another ad at once. _isAdShowing covers interstitial and rewarded ads and leaves
 * app-open ads out.
 */
#include "services/ads/AdsManagerMax.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "framework/Extensions/DelayExtension.h"
#include "sdk/ads/AdCallbacks.h"
#include "sdk/ads/AdNetwork.h"

namespace Dastrel::Libs {

using engine::Debug;
using sdk::AdCallbacks;
using sdk::AdNetwork;

namespace {
// Walks a logger list that may not have been created yet and may hold null entries; both are
// passed over, so the callers need no checks of their own.
template <class Logger, class Fn>
void ForEach(const std::optional<std::vector<Logger*>>& loggers, Fn&& fn) {
    if (!loggers) return;
    for (Logger* logger : *loggers)
        if (logger) fn(*logger);
}
}  // namespace

// ---------------------------------------------------------------- configuration

AdUnits AdsManagerMax::Units() const {
    // With no Delegate every id is empty, and the load, show and readiness methods below take an
    // empty id as a format that is not used: they do nothing or report false without calling the
    // SDK.
    return Delegate ? Delegate->AdUnitsAndroid() : AdUnits{};
}
std::string AdsManagerMax::GetSDKKey() const {
    return Delegate ? Delegate->SDKKey() : std::string();
}
std::string AdsManagerMax::BannerAdUnit() const {
    return Units().bannerAdunit;
}
std::string AdsManagerMax::IntersitialAdUnit() const {
    return Units().intersitialAdunit;
}
std::string AdsManagerMax::RewardedAdUnit() const {
    return Units().rewardedAdunit;
}
std::string AdsManagerMax::AppOpenAdUnit() const {
    return Units().appOpenAdunit;
}

// The wait doubles with each failure until the cap. With a cap of 6, failures 1, 2 and 3 wait 2, 4
// and 8 seconds, and the sixth and all later ones 64; with a cap of 3 the wait stops growing at 8.
// The load-failed handlers raise their count before calling this, so their shortest wait is 2
// seconds, not 1.
float AdsManagerMax::RetryDelay(int failures, int cap) {
    return std::pow(2.0f, static_cast<float>(std::min(failures, cap)));
}

// The list keeps the bare pointer and the class has no method to take it out again, so a logger
// must live as long as ad events can arrive. One added twice is called twice.
void AdsManagerMax::AddIntersitialLogger(ILoggerIntersitialMax* logger) {
    if (!_loggersIntersitial) _loggersIntersitial.emplace();
    _loggersIntersitial->push_back(logger);
}

void AdsManagerMax::AddRewardedLogger(ILoggerRewardedMax* logger) {
    if (!_loggersRewardeds) _loggersRewardeds.emplace();
    _loggersRewardeds->push_back(logger);
}

void AdsManagerMax::OnDestroy() {
    // The SDK's events outlive this object.
    AdCallbacks::RemoveAllOf(this);
    Oxbrace::SingletonMono<AdsManagerMax>::OnDestroy();
}

// ---------------------------------------------------------------- start

void AdsManagerMax::Init(std::function<void()> onConsentCompleted, sdk::EBannerPosition bannerPosition) {
    _bannerPosition = bannerPosition;
    _onConsentCompleted = std::move(onConsentCompleted);
    // A second Init replaces the position and the callback but must not subscribe again, or each
    // start of the SDK would be handled twice.
    if (!_waitingForSdk) {
        _waitingForSdk = true;
        AdCallbacks::onSdkInitialized.Add(this, &AdsManagerMax::OnSdkInitializedEvent);
    }
    // The subscription above comes before the start, so the initialized event cannot be missed
    // however soon it is raised.
    AdNetwork::SetSdkKey(GetSDKKey());
    AdNetwork::InitializeSdk();
}

void AdsManagerMax::OnSdkInitializedEvent(const sdk::SdkConfiguration&) {
    Debug::Log("AdsManager: Max SDK Initialized");
    // Set before the callback runs, so that code called from it already sees the SDK as started.
    // The callback runs on each reported start, unlike the format set-up below it.
    isInitialize = true;
    if (_onConsentCompleted) _onConsentCompleted();
    // The formats' handlers are subscribed once, however often the SDK reports its start.
    if (_formatsSetUp) return;
    _formatsSetUp = true;
    // The ids decide here, once, which formats get handlers: one whose id is empty at this moment
    // is not set up by a later start, because the flag above is already set.
    const AdUnits units = Units();
    if (!units.bannerAdunit.empty()) InitializeBannerAds();
    if (!units.intersitialAdunit.empty()) InitializeInterstitialAds();
    if (!units.rewardedAdunit.empty()) InitializeRewardedAds();
    if (!units.appOpenAdunit.empty()) InitializeAppOpenAds();
}

// Serves both the first set-up and each retry after a failed load, so a retry uses the position
// given by the latest Init. The all-zero colour leaves the strip behind the banner transparent.
void AdsManagerMax::CreateBannerView() {
    const std::string unit = BannerAdUnit();
    AdNetwork::CreateBanner(unit, _bannerPosition);
    AdNetwork::SetBannerBackgroundColor(unit, engine::Color{0, 0, 0, 0});
}

void AdsManagerMax::InitializeBannerAds() {
    CreateBannerView();
    sdk::AdEvents& events = AdCallbacks::banner;
    events.onAdLoaded.Add(this, &AdsManagerMax::OnBannerAdLoadedEvent);
    events.onAdLoadFailed.Add(this, &AdsManagerMax::OnBannerAdLoadFailedEvent);
    events.onAdClicked.Add(this, &AdsManagerMax::OnBannerAdClickedEvent);
    events.onAdRevenuePaid.Add(this, &AdsManagerMax::OnBannerAdRevenuePaidEvent);
    events.onAdExpanded.Add(this, &AdsManagerMax::OnBannerAdExpandedEvent);
    events.onAdCollapsed.Add(this, &AdsManagerMax::OnBannerAdCollapsedEvent);
}

// The handlers are subscribed before the first load is asked for, so that its result is heard and
// a failure starts the retries.
void AdsManagerMax::InitializeInterstitialAds() {
    sdk::AdEvents& events = AdCallbacks::interstitial;
    events.onAdLoaded.Add(this, &AdsManagerMax::OnInterstitialLoadedEvent);
    events.onAdLoadFailed.Add(this, &AdsManagerMax::OnInterstitialLoadFailedEvent);
    events.onAdDisplayed.Add(this, &AdsManagerMax::OnInterstitialDisplayedEvent);
    events.onAdClicked.Add(this, &AdsManagerMax::OnInterstitialClickedEvent);
    events.onAdHidden.Add(this, &AdsManagerMax::OnInterstitialHiddenEvent);
    events.onAdDisplayFailed.Add(this, &AdsManagerMax::OnInterstitialAdFailedToDisplayEvent);
    events.onAdRevenuePaid.Add(this, &AdsManagerMax::OnInterstitialRevenuePaidEvent);
    LoadInterstitial();
}

// The reward event is what answers a rewarded request with true; the displayed event only marks it
// as displayed, and the hidden event opens the wait for a late reward.
void AdsManagerMax::InitializeRewardedAds() {
    sdk::AdEvents& events = AdCallbacks::rewarded;
    events.onAdLoaded.Add(this, &AdsManagerMax::OnRewardedAdLoadedEvent);
    events.onAdLoadFailed.Add(this, &AdsManagerMax::OnRewardedAdLoadFailedEvent);
    events.onAdDisplayed.Add(this, &AdsManagerMax::OnRewardedAdDisplayedEvent);
    events.onAdClicked.Add(this, &AdsManagerMax::OnRewardedAdClickedEvent);
    events.onAdRevenuePaid.Add(this, &AdsManagerMax::OnRewardedAdRevenuePaidEvent);
    events.onAdHidden.Add(this, &AdsManagerMax::OnRewardedAdHiddenEvent);
    events.onAdDisplayFailed.Add(this, &AdsManagerMax::OnRewardedAdFailedToDisplayEvent);
    events.onAdReceivedReward.Add(this, &AdsManagerMax::OnRewardedAdReceivedRewardEvent);
    LoadRewardedAd();
}

void AdsManagerMax::InitializeAppOpenAds() {
    sdk::AdEvents& events = AdCallbacks::appOpen;
    events.onAdLoadFailed.Add(this, &AdsManagerMax::OnAppOpenLoadFailedEvent);
    events.onAdDisplayFailed.Add(this, &AdsManagerMax::OnAppOpenDisplayFailedEvent);
    events.onAdRevenuePaid.Add(this, &AdsManagerMax::OnAppOpenRevenuePaidEvent);
    events.onAdDisplayed.Add(this, &AdsManagerMax::OnAppOpenDisplayedEvent);
    events.onAdHidden.Add(this, &AdsManagerMax::OnAppOpenHiddenEvent);
    events.onAdLoaded.Add(this, &AdsManagerMax::OnAppOpenLoadedEvent);
    LoadAppOpenAd();
}

// ---------------------------------------------------------------- banner

void AdsManagerMax::ShowBanner() {
    if (const std::string unit = BannerAdUnit(); !unit.empty()) AdNetwork::ShowBanner(unit);
}

void AdsManagerMax::HideBanner() {
    if (const std::string unit = BannerAdUnit(); !unit.empty()) AdNetwork::HideBanner(unit);
}

// The SDK's layout is scaled by the screen density: at a density of 2, a banner of 320 by 50 units
// at (20, 400) becomes 640 by 100 pixels at (40, 800).
engine::Rect AdsManagerMax::BannerAdRect() const {
    engine::Rect layout = AdNetwork::GetBannerLayout(BannerAdUnit());
    const float density = AdNetwork::GetScreenDensity();
    // All four in pixels: a position in units beside a size in pixels would be no rectangle at all.
    return {layout.x * density, layout.y * density, layout.width * density, layout.height * density};
}

void AdsManagerMax::OnBannerAdLoadedEvent(const sdk::AdInfo&) {}

void AdsManagerMax::OnBannerAdLoadFailedEvent(const sdk::ErrorInfo& errorInfo) {
    if (errorInfo.adUnitIdentifier != BannerAdUnit()) return;
    ++bannerRetry;
    Debug::Log("AdsManager: OnBannerAdLoadFailedEvent" + errorInfo.message);
    // A successful load does not bring the count back, so the first failure waits 2 seconds, the
    // second 4, and every later one 8. The retry creates the banner again instead of reloading it.
    Oxbrace::DelayExtension::InvokeDelay(*this, RetryDelay(bannerRetry, BANNER_RETRY_CAP),
                                         [this] { CreateBannerView(); });
}

void AdsManagerMax::OnBannerAdClickedEvent(const sdk::AdInfo&) {
    Debug::Log("AdsManager: OnBannerAdClickedEvent");
}
void AdsManagerMax::OnBannerAdExpandedEvent(const sdk::AdInfo&) {
    Debug::Log("AdsManager: OnBannerAdExpandedEvent");
}
void AdsManagerMax::OnBannerAdCollapsedEvent(const sdk::AdInfo&) {
    Debug::Log("AdsManager: OnBannerAdCollapsedEvent");
}

void AdsManagerMax::OnBannerAdRevenuePaidEvent(const sdk::AdInfo& adInfo) {
    // One impression logger serves the revenue events of all four formats; null means that nobody
    // is listening.
    if (loggerImpressionMax) loggerImpressionMax->AdRevenuePaidEvent(adInfo);
}

// ---------------------------------------------------------------- shared by the full-screen formats

bool AdsManagerMax::Busy(const std::shared_ptr<PendingShow>& show, std::function<void(bool)>& action,
                         const char* what) {
    // An empty slot lets the caller go on. When this returns true the new request has already had
    // its answer, so the caller must return without using the action again.
    if (!show) return false;
    Debug::Log(std::string("AdsManager: a ") + what + " request is still open; this one is answered false");
    if (action) action(false);
    return true;
}

// A request whose ad neither displays nor fails is settled as not shown after a while.
void AdsManagerMax::AnswerIfSilent(Slot slot, const char* what) {
    // Held weakly, so that the timer does not keep a settled request and its callbacks alive.
    std::weak_ptr<PendingShow> watched = this->*slot;
    Oxbrace::DelayExtension::InvokeDelayRealtime(
        *this, SHOW_ANSWER_TIMEOUT_SECONDS, [this, slot, watched, what] {
            // The slot is compared too, since by now it may hold a newer request that this timer
            // must not touch. Displayed is tested beside Answered because a rewarded ad that is
            // still playing has no answer yet. With the limit of 5 seconds, an ad asked for at 0
            // and displayed at 2 is left alone at 5, while one with no event by then is answered
            // false.
            std::shared_ptr<PendingShow> show = watched.lock();
            if (!show || show != this->*slot || show->Displayed() || show->Answered()) return;
            Debug::Log(std::string("AdsManager: the ") + what +
                       " neither displayed nor failed in time; not shown");
            (this->*slot).reset();
            // App-open requests do not set this flag, so clearing it for one of them could hide an
            // interstitial or rewarded ad that is still up.
            if (slot != &AdsManagerMax::_appOpenShow) _isAdShowing = false;
            show->Answer(false);
        });
}

// A displayed ad whose closing never comes is settled as closed after a while: one lost event must
// not keep its format shut for the run.
void AdsManagerMax::CloseIfNeverHidden(Slot slot, const char* what) {
    // This watch starts at the display, not at the request: an ad asked for at 0 and displayed at
    // 3 seconds is settled at 63 if its closing has not come.
    std::weak_ptr<PendingShow> watched = this->*slot;
    Oxbrace::DelayExtension::InvokeDelayRealtime(
        *this, CLOSE_ANSWER_TIMEOUT_SECONDS, [this, slot, watched, what] {
            std::shared_ptr<PendingShow> show = watched.lock();
            // Having been answered does not end this watch. An interstitial is answered at its
            // display but fills its slot until it closes, and that is the state a lost closing
            // event would leave behind.
            if (!show || show != this->*slot || show->Closed()) return;
            Debug::Log(std::string("AdsManager: the ") + what +
                       " never reported its closing; settled as closed");
            (this->*slot).reset();
            if (slot != &AdsManagerMax::_appOpenShow) _isAdShowing = false;
            show->Close();
            // This matters for a rewarded request whose reward never came; interstitial and
            // app-open requests had their answer at the display.
            show->Answer(false);  // nothing when it was answered already
        });
}

// ---------------------------------------------------------------- interstitial

bool AdsManagerMax::IsInterstitialReady() const {
    const std::string unit = IntersitialAdUnit();
    return !unit.empty() && AdNetwork::IsInterstitialReady(unit);
}

void AdsManagerMax::LoadInterstitial() {
    if (const std::string unit = IntersitialAdUnit(); !unit.empty()) AdNetwork::LoadInterstitial(unit);
}

// A request is either refused at once through action, and then actionHiddenAds is not called, or
// stored in the slot until an event or a timer settles it.
void AdsManagerMax::ShowInterstitial(std::function<void(bool)> action,
                                     std::function<void()> actionHiddenAds) {
    if (Busy(_interstitialShow, action, "interstitial")) return;
    if (!isInitialize || !IsInterstitialReady()) {
        if (action) action(false);
        return;
    }
    ForEach(_loggersIntersitial, [](ILoggerIntersitialMax& l) { l.LogEventIntersShow(); });
    const uint64_t impression = AdNetwork::ShowInterstitial(IntersitialAdUnit());
    // The callbacks are moved only here, after both refusals that still need action. The
    // impression id from the SDK is what later events are matched against.
    _interstitialShow =
        std::make_shared<PendingShow>(impression, std::move(action), std::move(actionHiddenAds));
    // The next ad is asked for while this one is on its way, so that it has the whole showing to
    // load in.
    LoadInterstitial();
    _isAdShowing = true;
    AnswerIfSilent(&AdsManagerMax::_interstitialShow, "interstitial");
}

void AdsManagerMax::OnInterstitialLoadedEvent(const sdk::AdInfo& adInfo) {
    if (adInfo.adUnitIdentifier != IntersitialAdUnit()) return;
    // A success ends the run of failures, so the next failure waits 2 seconds again.
    interstitialRetryAttempt = 0;
}

void AdsManagerMax::OnInterstitialLoadFailedEvent(const sdk::ErrorInfo& errorInfo) {
    if (errorInfo.adUnitIdentifier != IntersitialAdUnit()) return;
    ++interstitialRetryAttempt;
    ForEach(_loggersIntersitial, [&](ILoggerIntersitialMax& l) { l.LogEventInterLoadFailed(errorInfo); });
    Debug::Log("Adsmanager: OnInterstitialLoadFailedEvent" + errorInfo.message);
    // The count already includes this failure: the fifth in a row waits 32 seconds, the sixth and
    // later ones 64.
    Oxbrace::DelayExtension::InvokeDelay(*this, RetryDelay(interstitialRetryAttempt, INTERSTITIAL_RETRY_CAP),
                                         [this] { LoadInterstitial(); });
}

void AdsManagerMax::OnInterstitialDisplayedEvent(const sdk::AdInfo& adInfo) {
    if (adInfo.adUnitIdentifier != IntersitialAdUnit()) return;
    // The local copy keeps the request alive while its callback runs, even if the slot is emptied
    // meanwhile.
    if (std::shared_ptr<PendingShow> show = _interstitialShow; show && show->IsAbout(adInfo.impressionId)) {
        if (show->MarkDisplayed(adInfo.impressionId))
            CloseIfNeverHidden(&AdsManagerMax::_interstitialShow, "interstitial");
        // The caller hears true at the display, not at the closing. The request stays in its slot
        // until the ad closes, so another one made before that is refused.
        show->Answer(true);
    }
    ForEach(_loggersIntersitial, [&](ILoggerIntersitialMax& l) { l.LogEventIntersDisplayed(adInfo); });
    _isAdShowing = true;
}

void AdsManagerMax::OnInterstitialAdFailedToDisplayEvent(const sdk::ErrorInfo& errorInfo,
                                                         const sdk::AdInfo& adInfo) {
    if (adInfo.adUnitIdentifier != IntersitialAdUnit()) return;
    Debug::Log("Adsmanager: OnInterstitialAdFailedToDisplayEvent" + errorInfo.message);
    // The late failure of a showing whose request was settled without it.
    if (_interstitialShow && !_interstitialShow->IsAbout(adInfo.impressionId)) {
        // The slot and the flag belong to a newer request here, so only the load is repeated.
        LoadInterstitial();
        return;
    }
    // Taken out of the slot before it is answered, so that a callback asking for another
    // interstitial is not refused as busy. With an empty slot there is nobody to answer, but the
    // reload and the flag still follow.
    std::shared_ptr<PendingShow> show = std::move(_interstitialShow);
    _interstitialShow.reset();
    if (show) show->Answer(false);
    LoadInterstitial();
    _isAdShowing = false;
}

void AdsManagerMax::OnInterstitialHiddenEvent(const sdk::AdInfo& adInfo) {
    if (adInfo.adUnitIdentifier != IntersitialAdUnit()) return;
    // The late closing of an ad whose request was settled without it.
    if (_interstitialShow && !_interstitialShow->IsAbout(adInfo.impressionId)) {
        LoadInterstitial();
        return;
    }
    // The slot is emptied before Close, so that the hidden callback can already ask for the next
    // interstitial.
    std::shared_ptr<PendingShow> show = std::move(_interstitialShow);
    _interstitialShow.reset();
    if (show) {
        show->Close();
        show->Answer(false);  // closed without ever being displayed
    }
    LoadInterstitial();
    _isAdShowing = false;
}

void AdsManagerMax::OnInterstitialClickedEvent(const sdk::AdInfo&) {}

void AdsManagerMax::OnInterstitialRevenuePaidEvent(const sdk::AdInfo& adInfo) {
    if (loggerImpressionMax) loggerImpressionMax->AdRevenuePaidEvent(adInfo);
}

// ---------------------------------------------------------------- rewarded

bool AdsManagerMax::IsRewardAdsAvailible() const {
    const std::string unit = RewardedAdUnit();
    return !unit.empty() && AdNetwork::IsRewardedAdReady(unit);
}

void AdsManagerMax::LoadRewardedAd() {
    if (const std::string unit = RewardedAdUnit(); !unit.empty()) AdNetwork::LoadRewardedAd(unit);
}

void AdsManagerMax::ShowRewardedAds(std::function<void(bool)> action, std::function<void()> actionHiddenAds) {
    // A request whose ad has closed is only waiting for a late reward; a new show settles it.
    if (_rewardedShow && _rewardedShow->Closed()) {
        // An ad that closed at 20.0 seconds without a reward has until 21.0 to be paid; a new
        // request at 20.4 ends that wait early, and the old one is answered false.
        std::shared_ptr<PendingShow> waiting = std::move(_rewardedShow);
        _rewardedShow.reset();
        waiting->Answer(false);
    }
    // Tested only after the settling above, because the old request's callback may itself have
    // opened a new show.
    if (IsRewardedShowOpen()) {
        Busy(_rewardedShow, action, "rewarded");
        return;
    }
    if (!isInitialize || !IsRewardAdsAvailible()) {
        if (action) action(false);
        return;
    }
    ForEach(_loggersRewardeds, [](ILoggerRewardedMax& l) { l.LogEventRewardedShow(); });
    _isAdShowing = true;
    const uint64_t impression = AdNetwork::ShowRewardedAd(RewardedAdUnit());
    _rewardedShow = std::make_shared<PendingShow>(impression, std::move(action), std::move(actionHiddenAds));
    LoadRewardedAd();
    AnswerIfSilent(&AdsManagerMax::_rewardedShow, "rewarded ad");
}

void AdsManagerMax::OnRewardedAdLoadedEvent(const sdk::AdInfo& adInfo) {
    if (adInfo.adUnitIdentifier != RewardedAdUnit()) return;
    rewardedRetryAttempt = 0;
}

void AdsManagerMax::OnRewardedAdLoadFailedEvent(const sdk::ErrorInfo& errorInfo) {
    if (errorInfo.adUnitIdentifier != RewardedAdUnit()) return;
    ++rewardedRetryAttempt;
    Oxbrace::DelayExtension::InvokeDelay(*this, RetryDelay(rewardedRetryAttempt, REWARDED_RETRY_CAP),
                                         [this] { LoadRewardedAd(); });
}

void AdsManagerMax::OnRewardedAdDisplayedEvent(const sdk::AdInfo& adInfo) {
    if (adInfo.adUnitIdentifier != RewardedAdUnit()) return;
    // Unlike an interstitial, a rewarded request is not answered at the display: only the reward
    // can make it true.
    if (_rewardedShow && _rewardedShow->MarkDisplayed(adInfo.impressionId))
        CloseIfNeverHidden(&AdsManagerMax::_rewardedShow, "rewarded ad");
    ForEach(_loggersRewardeds, [&](ILoggerRewardedMax& l) { l.LogEventRewardedDisplayed(adInfo); });
    _isAdShowing = true;
}

void AdsManagerMax::OnRewardedAdReceivedRewardEvent(const sdk::Reward&, const sdk::AdInfo& adInfo) {
    if (adInfo.adUnitIdentifier != RewardedAdUnit()) return;
    // The copy keeps the request alive for its answer when the slot is emptied just before it.
    std::shared_ptr<PendingShow> show = _rewardedShow;
    // A reward belongs to the request whose ad earned it: one that comes after its own request was
    // settled must not pay the next.
    if (!show || !show->Displayed() || show->Answered() || show->Impression() != adInfo.impressionId) {
        Debug::Log("AdsManager: a reward came with no rewarded request waiting for it; it is not paid");
        return;
    }
    if (show->Closed()) _rewardedShow.reset();  // the grace window: this settles it
    // If the ad is still up, the answered request stays in the slot and keeps the format busy; the
    // hidden event then clears it with no grace wait.
    show->Answer(true);
}

void AdsManagerMax::OnRewardedAdFailedToDisplayEvent(const sdk::ErrorInfo&, const sdk::AdInfo& adInfo) {
    if (adInfo.adUnitIdentifier != RewardedAdUnit()) return;
    // The load comes before the test for a late failure because both paths need it.
    LoadRewardedAd();
    // The late failure of a showing whose request was settled without it.
    if (_rewardedShow && !_rewardedShow->IsAbout(adInfo.impressionId)) return;
    std::shared_ptr<PendingShow> show = std::move(_rewardedShow);
    _rewardedShow.reset();
    if (show) show->Answer(false);
    _isAdShowing = false;
}

void AdsManagerMax::OnRewardedAdHiddenEvent(const sdk::AdInfo& adInfo) {
    if (adInfo.adUnitIdentifier != RewardedAdUnit()) return;
    // The late closing of an ad whose request was settled without it.
    if (_rewardedShow && !_rewardedShow->IsAbout(adInfo.impressionId)) {
        LoadRewardedAd();
        return;
    }
    // The request is copied, not moved out, because a reward arriving after the closing must still
    // find it in the slot.
    std::shared_ptr<PendingShow> show = _rewardedShow;
    if (show) show->Close();
    LoadRewardedAd();
    _isAdShowing = false;
    // Close runs the hidden callback, which may start another rewarded show. That show settles
    // this request and takes the slot, so nothing is left to do for it here.
    if (!show || show != _rewardedShow) return;
    // The reward came before the closing, so the request is complete and the slot can be freed at
    // once.
    if (show->Answered()) {
        _rewardedShow.reset();
        return;
    }
    // No reward yet, so the grace wait begins. With a closing at 30.0 seconds, a reward at 30.6
    // answers true and empties the slot, and the timer at 31.0 finds nothing to do; with no reward
    // by then it answers false.
    std::weak_ptr<PendingShow> waiting = show;
    Oxbrace::DelayExtension::InvokeDelayRealtime(*this, REWARD_GRACE_SECONDS,
                                                 [this, waiting] { RewardGraceOver(waiting); });
}

void AdsManagerMax::RewardGraceOver(std::weak_ptr<PendingShow> waiting) {
    std::shared_ptr<PendingShow> show = waiting.lock();
    // A late reward has emptied the slot, or a newer request has replaced this one; either way it
    // already has its answer.
    if (!show || show != _rewardedShow) return;
    _rewardedShow.reset();
    show->Answer(false);
}

void AdsManagerMax::OnRewardedAdClickedEvent(const sdk::AdInfo&) {}

void AdsManagerMax::OnRewardedAdRevenuePaidEvent(const sdk::AdInfo& adInfo) {
    if (loggerImpressionMax) loggerImpressionMax->AdRevenuePaidEvent(adInfo);
}

// ---------------------------------------------------------------- app-open

bool AdsManagerMax::IsAppOpenReady() const {
    const std::string unit = AppOpenAdUnit();
    return !unit.empty() && AdNetwork::IsAppOpenAdReady(unit);
}

void AdsManagerMax::LoadAppOpenAd() {
    if (const std::string unit = AppOpenAdUnit(); !unit.empty()) AdNetwork::LoadAppOpenAd(unit);
}

// Follows the interstitial's path, but has no hidden callback, calls no show loggers and leaves
// _isAdShowing as it is.
void AdsManagerMax::ShowAppOpenAd(std::function<void(bool)> action) {
    if (Busy(_appOpenShow, action, "app-open")) return;
    if (!isInitialize || !IsAppOpenReady()) {
        if (action) action(false);
        return;
    }
    const uint64_t impression = AdNetwork::ShowAppOpenAd(AppOpenAdUnit());
    _appOpenShow = std::make_shared<PendingShow>(impression, std::move(action), nullptr);
    LoadAppOpenAd();
    AnswerIfSilent(&AdsManagerMax::_appOpenShow, "app-open ad");
}

void AdsManagerMax::OnAppOpenLoadedEvent(const sdk::AdInfo& adInfo) {
    if (adInfo.adUnitIdentifier != AppOpenAdUnit()) return;
    // As with the other full-screen formats, a loaded ad brings the next retry back to 2 seconds.
    appOpenRetryAttempt = 0;
}

void AdsManagerMax::OnAppOpenLoadFailedEvent(const sdk::ErrorInfo& errorInfo) {
    if (errorInfo.adUnitIdentifier != AppOpenAdUnit()) return;
    ++appOpenRetryAttempt;
    Oxbrace::DelayExtension::InvokeDelay(*this, RetryDelay(appOpenRetryAttempt, APP_OPEN_RETRY_CAP),
                                         [this] { LoadAppOpenAd(); });
}

void AdsManagerMax::OnAppOpenDisplayedEvent(const sdk::AdInfo& adInfo) {
    if (adInfo.adUnitIdentifier != AppOpenAdUnit()) return;
    // The display gives the answer here too, and the request then holds the slot until the
    // closing. The event of an older showing is passed over, so it cannot answer a newer request.
    if (std::shared_ptr<PendingShow> show = _appOpenShow; show && show->IsAbout(adInfo.impressionId)) {
        if (show->MarkDisplayed(adInfo.impressionId))
            CloseIfNeverHidden(&AdsManagerMax::_appOpenShow, "app-open ad");
        show->Answer(true);
    }
}

void AdsManagerMax::OnAppOpenDisplayFailedEvent(const sdk::ErrorInfo&, const sdk::AdInfo& adInfo) {
    if (adInfo.adUnitIdentifier != AppOpenAdUnit()) return;
    // A late failure of an earlier showing must leave the request now in the slot open.
    if (_appOpenShow && !_appOpenShow->IsAbout(adInfo.impressionId)) return;
    std::shared_ptr<PendingShow> show = std::move(_appOpenShow);
    _appOpenShow.reset();
    if (show) show->Answer(false);
}

void AdsManagerMax::OnAppOpenHiddenEvent(const sdk::AdInfo& adInfo) {
    if (adInfo.adUnitIdentifier != AppOpenAdUnit()) return;
    if (_appOpenShow && !_appOpenShow->IsAbout(adInfo.impressionId)) {
        LoadAppOpenAd();
        return;
    }
    // A displayed ad keeps the true it was given. Once this last reference goes, the closing watch
    // started at the display finds no request and does nothing.
    std::shared_ptr<PendingShow> show = std::move(_appOpenShow);
    _appOpenShow.reset();
    if (show) show->Answer(false);  // closed without ever being displayed
    LoadAppOpenAd();
}

void AdsManagerMax::OnAppOpenRevenuePaidEvent(const sdk::AdInfo& adInfo) {
    if (loggerImpressionMax) loggerImpressionMax->AdRevenuePaidEvent(adInfo);
}

// ---------------------------------------------------------------- record

}  // namespace Dastrel::Libs
