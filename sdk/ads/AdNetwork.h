#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "sdk/ads/AdSettings.h"
#include "sdk/ads/EAdFormat.h"
#include "sdk/ads/EBannerPosition.h"
#include "sdk/ads/ELoadOutcome.h"
#include "sdk/ads/ScriptedShow.h"

namespace sdk {

// The local ad network: what a mediation SDK offers its wrapper. Every answer comes through the
// events of AdCallbacks, on the main thread, on a frame after the call that asked for it.
//
// It serves one ad at a time per ad unit: a load while one is loading or ready is ignored, and a show
// uses the ready ad up. Fill and failures follow the settings (AdSettings), or in test mode the
// outcomes scripted per format, in order. On the desktop a full-screen ad is an overlay on a canvas
// of its own above the game ("AdNetwork/InterstitialAd", ".../RewardedAd", ".../AppOpenAd") with a
// count-down and a "closeButton"; a rewarded ad grants its reward only once it has run to its end.
// The banner is a strip at the bottom or top of the window ("AdNetwork/Banner").
//
// The network lives in the current world and starts afresh in a new one.
class AdNetwork {
public:
    // Above every game canvas.
    static constexpr int SORTING_ORDER = 30000;
    static constexpr float BANNER_HEIGHT = 120;  // canvas units of the 1080 x 1920 reference

    // --- start
    static void SetSdkKey(const std::string& key);
    // Reports onSdkInitialized on a later frame; a key that is not valid is reported as an error and
    // the network never starts.
    static void InitializeSdk();
    static bool IsInitialized();

    // --- banner: created hidden, loading at once; shown once both shown and loaded
    static void CreateBanner(const std::string& adUnitId, EBannerPosition position);
    static void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color);
    static void ShowBanner(const std::string& adUnitId);
    static void HideBanner(const std::string& adUnitId);
    // The banner's rectangle in density-independent units, origin at the top-left of the screen.
    static engine::Rect GetBannerLayout(const std::string& adUnitId);
    // Screen pixels per density-independent unit.
    static float GetScreenDensity();

    // --- full-screen formats. A show returns the impression id that every event of its showing carries
    // (AdInfo::impressionId), by which the wrapper tells them from the late events of an earlier showing;
    // 0 when the show is refused before it begins (no ad ready, another one on screen), whose display
    // failure then carries 0.
    static void LoadInterstitial(const std::string& adUnitId);
    static bool IsInterstitialReady(const std::string& adUnitId);
    static uint64_t ShowInterstitial(const std::string& adUnitId);
    static void LoadRewardedAd(const std::string& adUnitId);
    static bool IsRewardedAdReady(const std::string& adUnitId);
    static uint64_t ShowRewardedAd(const std::string& adUnitId);
    static void LoadAppOpenAd(const std::string& adUnitId);
    static bool IsAppOpenAdReady(const std::string& adUnitId);
    static uint64_t ShowAppOpenAd(const std::string& adUnitId);

    // --- test mode: a fresh network with these settings (no file, no environment, no network check)
    // and the scripted outcomes below; a format whose script has run out follows the settings.
    static void BeginTestMode(const AdSettings& settings);
    static void ScriptLoads(EAdFormat format, const std::vector<ELoadOutcome>& outcomes);
    static void ScriptShows(EAdFormat format, const std::vector<ScriptedShow>& shows);
    // Load and show calls received per format (a banner's creation and refreshes are loads).
    static int LoadRequests(EAdFormat format);
    static int ShowRequests(EAdFormat format);
    // A full-screen ad is up on the desktop.
    static bool IsOverlayShowing();
    static bool IsBannerVisible(const std::string& adUnitId);
    // The settings in use (in test mode, the ones given).
    static const AdSettings& Settings();
};

}  // namespace sdk
