#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/ads/EAdViewer.h"

namespace sdk {

// The ad settings of a build: the SDK key and the four ad unit ids the game hands to the network, and
// how the local network behaves (fill, speed, failures, how long its ads run).
//
// They come, each layer over the one before, from the shipped defaults (assets/config/ads.json), the
// data folder's ads.json and the environment (QUILLFEN_ADS_*). A value that is missing keeps the
// layer below; a value that is wrong is reported and keeps it too. The key and the ids are secrets
// of the build: no message ever quotes them.
//
// ads.json:
//   { "sdkKey": "...",
//     "adUnits": { "interstitial": "...", "banner": "...", "rewarded": "...", "appOpen": "..." },
//     "network": { "fillRate": 1, "loadDelaySeconds": 1, "displayFailureRate": 0, "viewer": "person",
//                  "interstitialSeconds": 5, "rewardedSeconds": 6, "appOpenSeconds": 3,
//                  "autoWatchSeconds": 0.1, "bannerRefreshSeconds": 30 } }
// An empty ad unit id turns its format off. "viewer" is "person" or "auto"; without it a window
// means a person and a headless run means nobody.
struct AdSettings {
    static constexpr const char* FILE_NAME = "ads.json";
    static constexpr const char* DEFAULTS_ASSET = "config/ads.json";

    std::string sdkKey;
    std::string interstitialAdUnit;
    std::string bannerAdUnit;
    std::string rewardedAdUnit;
    std::string appOpenAdUnit;

    float fillRate = 1;            // share of loads that find an ad, 0 to 1
    float loadDelaySeconds = 1;    // real time from a load to its answer
    float displayFailureRate = 0;  // share of shows that fail to display, 0 to 1
    std::optional<EAdViewer> viewer;
    float interstitialSeconds = 5;  // count-down before an interstitial can be closed
    float rewardedSeconds = 6;      // a rewarded ad's length: closing it sooner forfeits the reward
    float appOpenSeconds = 3;
    float autoWatchSeconds = 0.1f;    // how long an ad runs when nobody watches
    float bannerRefreshSeconds = 30;  // a shown banner loads a fresh ad this often; 0: never

    // The three layers in order; each problem goes to `problems` (the caller reports them).
    static AdSettings Load(std::vector<std::string>* problems = nullptr);
    // One layer from the text of a settings file; `source` names it in messages.
    static void ReadJson(std::string_view text, const std::string& source, AdSettings& into,
                         std::vector<std::string>& problems);
    // The QUILLFEN_ADS_* variables that are set.
    static void ReadEnvironment(AdSettings& into, std::vector<std::string>& problems);

    // What the network accepts: 86 letters, digits, '_' or '-'; 16 lowercase hexadecimal digits.
    static bool IsValidSdkKey(std::string_view key);
    static bool IsValidAdUnitId(std::string_view id);

    // The viewer that applies now: the one set, else a person when a window is open.
    EAdViewer ResolvedViewer() const;
};

}  // namespace sdk
