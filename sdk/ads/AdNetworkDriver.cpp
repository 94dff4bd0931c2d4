/*
 * Runs the local ad network for one world. Requests change the state of units, banners and the
 * overlay at once, while their results wait in a queue that Update empties on later frames,
 * raising the events of AdCallbacks. A load must follow a finished start and leaves a full-screen
 * unit ready; a show spends that ad and either plays a script, fails or opens the overlay. Banners
 * use the same load path but never stay ready, which is what lets their timed refresh load again.
 */
#include "sdk/ads/AdNetworkDriver.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/AdBannerStrip.h"
#include "sdk/ads/AdCallbacks.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/AdOverlay.h"

namespace sdk {

namespace {

using namespace engine;

Ref<AdNetworkDriver> g_driver;

// What an impression earns, for the revenue events.
constexpr double REVENUE[AD_FORMAT_COUNT] = {0.0004, 0.006, 0.012, 0.004};

}  // namespace

// Returns the driver of the current world, creating it on first use. The world comparison matters
// because a driver that still exists in another world must not serve this one.
AdNetworkDriver& AdNetworkDriver::Get() {
    if (AdNetworkDriver* existing = g_driver.Get();
        existing && &existing->gameObject().GetWorld() == &World::Current())
        return *existing;
    GameObject& go = GameObject::Create<RectTransform>("AdNetwork");
    go.AddComponent<Canvas>().sortingOrder = AdNetwork::SORTING_ORDER;
    go.AddComponent<CanvasScaler>();
    // Keeps the canvas through scene loads, so queued events, loaded ads and banners carry over
    // within the world.
    GameObject::DontDestroyOnLoad(go);
    AdNetworkDriver& driver = go.AddComponent<AdNetworkDriver>();
    g_driver = &driver;
    return driver;
}

// Reads the settings once. UseTestMode sets the same flag, so a later InitializeSdk does not
// replace the test settings with loaded ones.
void AdNetworkDriver::EnsureSettings() {
    if (_settingsLoaded) return;
    _settingsLoaded = true;
    // The game reports what is wrong with the settings; the network only takes what was good.
    _settings = AdSettings::Load();
}

// Puts the network back to its state before the start: key, units, banners, scripts, counters,
// queue and overlay all go, so the caller must set a key and initialize again. The impression
// counter is left running, so ids given out before are not repeated.
void AdNetworkDriver::UseTestMode(const AdSettings& settings) {
    _settings = settings;
    _settingsLoaded = true;
    _testMode = true;
    // A fixed seed makes the draws in Chance repeat from one test run to the next.
    _random.seed(20240601);
    _sdkKey.clear();
    _initializing = _initialized = false;
    _units.clear();
    for (auto& [id, banner] : _banners)
        if (banner.strip) GameObject::Destroy(banner.strip->gameObject());
    _banners.clear();
    for (auto& script : _loadScripts) script.clear();
    for (auto& script : _showScripts) script.clear();
    _loadRequests.fill(0);
    _showRequests.fill(0);
    // Drops answers still waiting from before the reset, which would otherwise be delivered to the
    // new run's listeners.
    _queue.clear();
    if (_overlay) GameObject::Destroy(_overlay->gameObject());
    _overlay = nullptr;
}

// ---------------------------------------------------------------- the frame

void AdNetworkDriver::Enqueue(std::function<void()> fire, double delaySeconds, int extraFrames) {
    // Update needs a frame strictly greater than the one stored. Queued on frame 10 with no extra
    // frames, an entry fires on 11 at the earliest; with two extra frames, on 13. The delay must
    // have passed as well, in unscaled time, so a changed time scale does not hold ads up.
    _queue.push_back(
        {Time::FrameCount() + extraFrames, Time::UnscaledSeconds() + delaySeconds, std::move(fire)});
}

void AdNetworkDriver::Update() {
    RefreshBanners();
    if (_queue.empty()) return;
    // Take what is due first: a listener may ask for more, which then waits for a later frame.
    const int64_t frame = Time::FrameCount();
    const double now = Time::UnscaledSeconds();
    std::vector<Queued> due;
    std::vector<Queued> later;
    // Both lists keep the queue's order, so events due on the same frame fire in the order they
    // were queued.
    for (Queued& q : _queue) (frame > q.afterFrame && now >= q.at ? due : later).push_back(std::move(q));
    // The queue is replaced before anything fires, so entries added by listeners join the new
    // queue and do not disturb the loop over the due ones.
    _queue = std::move(later);
    for (Queued& q : due) q.fire();
}

// ---------------------------------------------------------------- start

void AdNetworkDriver::InitializeSdk() {
    if (_initialized || _initializing) return;
    EnsureSettings();
    // A refused key leaves both flags false, so InitializeSdk can be called again once a valid key
    // is set.
    if (!AdSettings::IsValidSdkKey(_sdkKey)) {
        Debug::LogError(
            "AdNetwork: the SDK key is missing or not valid (86 letters, digits, '_' or '-'); the network "
            "does not "
            "start and no ad will load");
        return;
    }
    _initializing = true;
    // The network counts as started only when this entry fires. Loads requested before then fail
    // with NOT_INITIALIZED.
    Enqueue([this] {
        _initializing = false;
        _initialized = true;
        AdCallbacks::onSdkInitialized.Invoke(SdkConfiguration{});
    });
}

// ---------------------------------------------------------------- loads

AdInfo AdNetworkDriver::InfoFor(const std::string& adUnitId, EAdFormat format) const {
    AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.format = format;
    info.revenue = REVENUE[Index(format)];
    return info;
}

void AdNetworkDriver::FailLoad(const std::string& adUnitId, EAdFormat format, int code,
                               const std::string& message) {
    // The id is copied into the error and the error into the closure, as the caller's string may
    // be gone when the event fires.
    ErrorInfo error{code, message, adUnitId};
    Enqueue([format, error] { AdCallbacks::Of(format).onAdLoadFailed.Invoke(error); });
}

void AdNetworkDriver::FailDisplay(const AdInfo& info, int code, const std::string& message) {
    ErrorInfo error{code, message, info.adUnitIdentifier};
    Enqueue([error, info] { AdCallbacks::Of(info.format).onAdDisplayFailed.Invoke(error, info); });
}

bool AdNetworkDriver::Chance(float rate) {
    // The draw lies in the range from 0 up to but not including 1, so a rate of 0 never succeeds
    // and 0.25 succeeds about one time in four.
    return std::uniform_real_distribution<float>(0, 1)(_random) < rate;
}

// Decides a load by the first source that applies: the format's script, then a missing network
// outside test mode, then the fill rate. A scripted outcome uses no random draw. The errors leave
// the ad unit id empty for FinishLoad to fill in.
AdNetworkDriver::LoadDecision AdNetworkDriver::NextLoad(EAdFormat format) {
    auto& script = _loadScripts[Index(format)];
    LoadDecision decision;
    if (!script.empty()) {
        decision.outcome = script.front();
        script.pop_front();
    } else if (!_testMode && !Device::HasNetwork()) {
        decision.outcome = ELoadOutcome::Failed;
        decision.error = {ErrorInfo::NO_NETWORK, "No network connection", ""};
        return decision;
    } else {
        decision.outcome = Chance(_settings.fillRate) ? ELoadOutcome::Loaded : ELoadOutcome::Failed;
    }
    if (decision.outcome == ELoadOutcome::Failed) decision.error = {ErrorInfo::NO_FILL, "No fill", ""};
    return decision;
}

void AdNetworkDriver::Load(const std::string& adUnitId, EAdFormat format) {
    // Counted before any check, so refused and ignored requests are included.
    ++_loadRequests[Index(format)];
    if (!_initialized)
        return FailLoad(adUnitId, format, ErrorInfo::NOT_INITIALIZED, "The SDK has not started");
    if (!AdSettings::IsValidAdUnitId(adUnitId))
        return FailLoad(adUnitId, format, ErrorInfo::INVALID_AD_UNIT, "The ad unit id is not valid");
    Unit& unit = _units[adUnitId];
    unit.format = format;
    // Returning here, before NextLoad, means a duplicate request does not use up a scripted
    // outcome.
    if (unit.loading || unit.ready) return;
    unit.loading = true;
    const uint64_t loadId = ++unit.loadId;
    LoadDecision decision = NextLoad(format);
    // The unit stays marked as loading, so further loads of it are ignored without an event. For a
    // banner, CreateBanner lifts the mark.
    if (decision.outcome == ELoadOutcome::NoAnswer) return;
    Enqueue([this, adUnitId, loadId, decision] { FinishLoad(adUnitId, loadId, decision); },
            _settings.loadDelaySeconds);
}

void AdNetworkDriver::FinishLoad(const std::string& adUnitId, uint64_t loadId, const LoadDecision& decision) {
    auto found = _units.find(adUnitId);
    // Drops an answer that is no longer wanted. If a banner is created again while load 1 is
    // pending, load 2 raises the unit's loadId to 2 and the answer to load 1 stops here.
    if (found == _units.end() || found->second.loadId != loadId || !found->second.loading) return;
    Unit& unit = found->second;
    unit.loading = false;
    const EAdFormat format = unit.format;
    if (decision.outcome == ELoadOutcome::Loaded) {
        unit.ready = true;
        if (format == EAdFormat::Banner) {
            // A banner shows its ad at once; the next load of the unit is its refresh.
            unit.ready = false;
            if (auto banner = _banners.find(adUnitId); banner != _banners.end()) {
                banner->second.loaded = true;
                banner->second.refreshAt = Time::UnscaledSeconds() + _settings.bannerRefreshSeconds;
                UpdateBannerStrip(adUnitId);
            }
        }
        AdCallbacks::Of(format).onAdLoaded.Invoke(InfoFor(adUnitId, format));
    } else {
        // A failed refresh does not touch the banner's loaded flag, so the strip keeps showing its
        // earlier ad.
        ErrorInfo error = decision.error;
        error.adUnitIdentifier = adUnitId;
        AdCallbacks::Of(format).onAdLoadFailed.Invoke(error);
    }
}

bool AdNetworkDriver::IsReady(const std::string& adUnitId, EAdFormat format) const {
    if (!_initialized) return false;
    auto found = _units.find(adUnitId);
    // The format has to match too: a unit loaded as an interstitial is not ready as a rewarded ad.
    return found != _units.end() && found->second.format == format && found->second.ready;
}

// ---------------------------------------------------------------- shows

uint64_t AdNetworkDriver::Show(const std::string& adUnitId, EAdFormat format) {
    ++_showRequests[Index(format)];
    AdInfo info = InfoFor(adUnitId, format);
    if (!IsReady(adUnitId, format)) {
        FailDisplay(info, ErrorInfo::NOT_READY, "No ad is ready to show");
        return 0;
    }
    // Checked before the ad is spent, so a show refused because of the overlay leaves the unit
    // ready for another try.
    if (_overlay) {
        FailDisplay(info, ErrorInfo::DISPLAY_FAILED, "Another ad is on screen");
        return 0;
    }
    // From here the ad is used up whatever the outcome, a display failure included.
    _units[adUnitId].ready = false;
    // Incremented first, so the first showing gets 1 and 0 is left to mean a refused show.
    info.impressionId = ++_impressions;
    auto& script = _showScripts[Index(format)];
    if (!script.empty()) {
        ScriptedShow show = script.front();
        script.pop_front();
        PlayScripted(info, show);
    } else if (Chance(_settings.displayFailureRate)) {
        FailDisplay(info, ErrorInfo::DISPLAY_FAILED, "The ad could not be displayed");
    } else {
        OpenOverlay(info);
    }
    return info.impressionId;
}

// Plays a showing through events alone, without an overlay. Started on frame 10, a completed
// rewarded ad is displayed from 11, rewarded from 12 and hidden from 13. The closures can hold a
// reference to the events because these are static members of AdCallbacks.
void AdNetworkDriver::PlayScripted(const AdInfo& info, const ScriptedShow& show) {
    AdEvents& events = AdCallbacks::Of(info.format);
    auto displayed = [&events, info] {
        events.onAdDisplayed.Invoke(info);
        events.onAdRevenuePaid.Invoke(info);
    };
    auto reward = [&events, info] { events.onAdReceivedReward.Invoke(Reward{}, info); };
    auto hidden = [&events, info] { events.onAdHidden.Invoke(info); };
    const bool rewarded = info.format == EAdFormat::Rewarded;
    switch (show.outcome) {
        case EShowOutcome::Completed:
            Enqueue(displayed);
            if (rewarded) Enqueue(reward, 0, 1);
            Enqueue(hidden, 0, 2);
            break;
        case EShowOutcome::LateDisplay:
            // Once the delay is over, the completed sequence is queued from the start, so the
            // display comes at least one frame after that.
            Enqueue([this, info] { PlayScripted(info, EShowOutcome::Completed); }, show.delaySeconds);
            break;
        case EShowOutcome::ClosedEarly:
            Enqueue(displayed);
            Enqueue(hidden, 0, 1);
            break;
        case EShowOutcome::RewardAfterClose:
            Enqueue(displayed);
            Enqueue(hidden, 0, 1);
            // The hidden event is due from the second frame and the reward from the third, so the
            // reward comes after the close even with a delay of 0.
            if (rewarded) Enqueue(reward, show.delaySeconds, 2);
            break;
        case EShowOutcome::DisplayFailed:
            FailDisplay(info, ErrorInfo::DISPLAY_FAILED, "The ad could not be displayed");
            break;
        case EShowOutcome::NeverHidden:
            Enqueue(displayed);
            break;
        case EShowOutcome::NoAnswer:
            break;
    }
}

void AdNetworkDriver::OpenOverlay(const AdInfo& info) {
    float seconds = _settings.interstitialSeconds;
    if (info.format == EAdFormat::Rewarded) seconds = _settings.rewardedSeconds;
    if (info.format == EAdFormat::AppOpen) seconds = _settings.appOpenSeconds;
    const EAdViewer viewer = _settings.ResolvedViewer();
    // Applied last, so automatic viewing overrides the duration chosen for the format.
    if (viewer == EAdViewer::Auto) seconds = _settings.autoWatchSeconds;
    _overlay = &AdOverlay::Open(*this, transform(), info, viewer, seconds);
    _overlay->transform().SetAsLastSibling();
    AdEvents& events = AdCallbacks::Of(info.format);
    Enqueue([&events, info] {
        events.onAdDisplayed.Invoke(info);
        events.onAdRevenuePaid.Invoke(info);
    });
}

// Only a rewarded showing earns anything here; other formats are passed over.
void AdNetworkDriver::OnOverlayWatched(const AdInfo& info) {
    if (info.format != EAdFormat::Rewarded) return;
    Enqueue([info] { AdCallbacks::rewarded.onAdReceivedReward.Invoke(Reward{}, info); });
}

void AdNetworkDriver::OnOverlayClosed(const AdInfo& info) {
    // Cleared at once, so a new show is no longer refused even though the hidden event is still to
    // be delivered.
    _overlay = nullptr;
    Enqueue([info] { AdCallbacks::Of(info.format).onAdHidden.Invoke(info); });
}

void AdNetworkDriver::OnAdClicked(const AdInfo& info) {
    Enqueue([info] { AdCallbacks::Of(info.format).onAdClicked.Invoke(info); });
}

// ---------------------------------------------------------------- banners

void AdNetworkDriver::CreateBanner(const std::string& adUnitId, EBannerPosition position) {
    // Finds the unit's entry or makes one; reusing it is what preserves the shown flag and
    // background colour.
    Banner& banner = _banners[adUnitId];
    // A new creation replaces the strip; whether it is to be shown stays as it was.
    if (banner.strip) GameObject::Destroy(banner.strip->gameObject());
    banner.position = position;
    banner.loaded = false;
    banner.strip = &AdBannerStrip::Create(*this, transform(), InfoFor(adUnitId, EAdFormat::Banner), position);
    banner.strip->SetBackground(banner.background);
    UpdateBannerStrip(adUnitId);
    // Lifts the loading mark so that the Load below is not ignored as a duplicate. The new loadId
    // then makes FinishLoad drop the earlier answer.
    if (auto unit = _units.find(adUnitId); unit != _units.end()) unit->second.loading = false;
    Load(adUnitId, EAdFormat::Banner);
}

void AdNetworkDriver::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    auto found = _banners.find(adUnitId);
    if (found == _banners.end()) return;
    // Stored as well as applied, so a strip created later for this unit takes the same colour.
    found->second.background = color;
    if (found->second.strip) found->second.strip->SetBackground(color);
}

void AdNetworkDriver::SetBannerShown(const std::string& adUnitId, bool shown) {
    auto found = _banners.find(adUnitId);
    if (found == _banners.end()) return;
    // Only a change from hidden to shown restarts the refresh time. With a 10 second refresh, a
    // banner shown at 100 is due at 110, and showing it again at 105 does not postpone that.
    if (shown && !found->second.shown)
        found->second.refreshAt = Time::UnscaledSeconds() + _settings.bannerRefreshSeconds;
    found->second.shown = shown;
    UpdateBannerStrip(adUnitId);
}

void AdNetworkDriver::UpdateBannerStrip(const std::string& adUnitId) {
    auto found = _banners.find(adUnitId);
    if (found == _banners.end() || !found->second.strip) return;
    const Banner& banner = found->second;
    banner.strip->gameObject().SetActive(banner.shown && banner.loaded);
    // Children of one canvas draw in sibling order, so a newly added strip would cover an open
    // overlay unless the overlay is moved last again.
    if (_overlay) _overlay->transform().SetAsLastSibling();
}

bool AdNetworkDriver::IsBannerVisible(const std::string& adUnitId) const {
    auto found = _banners.find(adUnitId);
    return found != _banners.end() && found->second.strip &&
           found->second.strip->gameObject().ActiveInHierarchy();
}

AdBannerStrip* AdNetworkDriver::BannerStrip(const std::string& adUnitId) const {
    auto found = _banners.find(adUnitId);
    return found == _banners.end() ? nullptr : found->second.strip.Get();
}

// A refresh setting of 0 or less turns timed refreshes off. Hidden banners and those without an ad
// are skipped.
void AdNetworkDriver::RefreshBanners() {
    if (_settings.bannerRefreshSeconds <= 0) return;
    const double now = Time::UnscaledSeconds();
    for (auto& [id, banner] : _banners) {
        if (!banner.shown || !banner.loaded || now < banner.refreshAt) continue;
        // Moved on before the load, so a refresh that fails or is ignored is tried again after a
        // full interval, not on the next frame. Load does not alter the banner map, so the loop
        // stays valid.
        banner.refreshAt = now + _settings.bannerRefreshSeconds;
        Load(id, EAdFormat::Banner);  // the current ad stays up until the fresh one is in
    }
}

float AdNetworkDriver::ScreenDensity() const {
    const auto* canvas = GetComponent<Canvas>();
    // Falls back to 1, since GetBannerLayout divides by this value.
    return canvas ? canvas->ScaleFactor() : 1;
}

// ---------------------------------------------------------------- scripts

void AdNetworkDriver::ScriptLoads(EAdFormat format, const std::vector<ELoadOutcome>& outcomes) {
    auto& script = _loadScripts[Index(format)];
    script.insert(script.end(), outcomes.begin(), outcomes.end());
}

void AdNetworkDriver::ScriptShows(EAdFormat format, const std::vector<ScriptedShow>& shows) {
    auto& script = _showScripts[Index(format)];
    script.insert(script.end(), shows.begin(), shows.end());
}

}  // namespace sdk
