#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "sdk/ads/AdInfo.h"
#include "sdk/ads/AdSettings.h"
#include "sdk/ads/EAdFormat.h"
#include "sdk/ads/EBannerPosition.h"
#include "sdk/ads/ELoadOutcome.h"
#include "sdk/ads/ErrorInfo.h"
#include "sdk/ads/ScriptedShow.h"

namespace sdk {

class AdBannerStrip;
class AdOverlay;

// The network's state in one world, on an object of its own that survives scene loads and carries
// the ads' canvas. AdNetwork is its public face.
class AdNetworkDriver : public engine::Component {
public:
    // The current world's, made on first use.
    static AdNetworkDriver& Get();

    void UseTestMode(const AdSettings& settings);
    // Not const, since the first call may read the settings.
    const AdSettings& Settings() {
        EnsureSettings();
        return _settings;
    }

    // Only stored here; InitializeSdk checks it.
    void SetSdkKey(const std::string& key) { _sdkKey = key; }
    void InitializeSdk();
    bool IsInitialized() const { return _initialized; }

    void Load(const std::string& adUnitId, EAdFormat format);
    bool IsReady(const std::string& adUnitId, EAdFormat format) const;
    // The showing's impression id; 0 when refused before it began.
    uint64_t Show(const std::string& adUnitId, EAdFormat format);

    void CreateBanner(const std::string& adUnitId, EBannerPosition position);
    void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color);
    void SetBannerShown(const std::string& adUnitId, bool shown);
    bool IsBannerVisible(const std::string& adUnitId) const;
    // Null for an unknown id or one whose strip is gone.
    AdBannerStrip* BannerStrip(const std::string& adUnitId) const;
    float ScreenDensity() const;

    void ScriptLoads(EAdFormat format, const std::vector<ELoadOutcome>& outcomes);
    void ScriptShows(EAdFormat format, const std::vector<ScriptedShow>& shows);
    int LoadRequests(EAdFormat format) const { return _loadRequests[Index(format)]; }
    int ShowRequests(EAdFormat format) const { return _showRequests[Index(format)]; }
    bool IsOverlayShowing() const { return static_cast<bool>(_overlay); }

    // From the overlay and the banner strip.
    void OnOverlayWatched(const AdInfo& info);
    void OnOverlayClosed(const AdInfo& info);
    void OnAdClicked(const AdInfo& info);

protected:
    void Update() override;

private:
    // Load state of one ad unit. loading and ready are not both set: Load starts nothing while
    // either is, and FinishLoad clears loading before it sets ready.
    struct Unit {
        EAdFormat format = EAdFormat::Banner;
        bool loading = false;
        bool ready = false;
        uint64_t loadId = 0;  // tells a stale answer from the current one
    };
    // The strip is active only while shown and loaded are both true; refreshAt is in unscaled
    // seconds and is looked at only then.
    struct Banner {
        EBannerPosition position = EBannerPosition::BottomCenter;
        engine::Color background = engine::Color::Clear();
        bool shown = false;
        bool loaded = false;
        double refreshAt = 0;
        engine::Ref<AdBannerStrip> strip;
    };
    struct Queued {
        int64_t afterFrame = 0;  // delivered on a later frame than this
        double at = 0;           // and not before this real time
        std::function<void()> fire;
    };
    // What NextLoad decided, carried in the queue until FinishLoad applies it. error counts only
    // when the load failed.
    struct LoadDecision {
        ELoadOutcome outcome = ELoadOutcome::Loaded;
        ErrorInfo error;
    };

    static constexpr size_t Index(EAdFormat format) { return static_cast<size_t>(format); }
    void EnsureSettings();
    void Enqueue(std::function<void()> fire, double delaySeconds = 0, int extraFrames = 0);
    void FailLoad(const std::string& adUnitId, EAdFormat format, int code, const std::string& message);
    void FailDisplay(const AdInfo& info, int code, const std::string& message);
    LoadDecision NextLoad(EAdFormat format);
    bool Chance(float rate);
    void FinishLoad(const std::string& adUnitId, uint64_t loadId, const LoadDecision& decision);
    void PlayScripted(const AdInfo& info, const ScriptedShow& show);
    void OpenOverlay(const AdInfo& info);
    void RefreshBanners();
    void UpdateBannerStrip(const std::string& adUnitId);
    AdInfo InfoFor(const std::string& adUnitId, EAdFormat format) const;

    AdSettings _settings;
    bool _settingsLoaded = false;
    bool _testMode = false;
    std::string _sdkKey;
    bool _initializing = false;
    bool _initialized = false;
    std::unordered_map<std::string, Unit> _units;
    std::unordered_map<std::string, Banner> _banners;
    std::array<std::deque<ELoadOutcome>, AD_FORMAT_COUNT> _loadScripts;
    std::array<std::deque<ScriptedShow>, AD_FORMAT_COUNT> _showScripts;
    std::array<int, AD_FORMAT_COUNT> _loadRequests{};
    std::array<int, AD_FORMAT_COUNT> _showRequests{};
    std::vector<Queued> _queue;
    engine::Ref<AdOverlay> _overlay;
    uint64_t _impressions = 0;  // the last showing's impression id
    // Its own generator: the network's draws never disturb the game's random sequence.
    std::mt19937 _random{std::random_device{}()};
};

}  // namespace sdk
