#pragma once

#include <functional>
#include <limits>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Singleton/SingletonMono.h"
#include "sdk/ads/AdSettings.h"
#include "services/ads/AdsManagerMax.h"
#include "services/ads/IAdUnitMaxProvider.h"

namespace Quillfen {

// The game's one entry to advertising, on the same object as the ad wrapper, which it configures
// and drives: the app-open ad once a run, the banner, the interstitial with its 30-second gap in
// game time, and the rewarded ad through which every reward paid for by an ad passes.
//
// The SDK key and the ad unit ids are settings of the build (sdk::AdSettings: the shipped defaults,
// the data folder's ads.json, the environment). They are never logged.
class GameAds : public Oxbrace::SingletonMono<GameAds>, public Dastrel::Libs::IAdUnitMaxProvider {
public:
    static constexpr float INTERSTITIAL_ADS_INTERVAL = 30;  // seconds of game time
    // Real time the loading overlay stands before an interstitial is asked for.
    static constexpr float INTERSTITIAL_PAUSE_SECONDS = 0.5f;

    Dastrel::Libs::AdsManagerMax* AdsManager() const { return _adsManagerMax.Get(); }

    engine::Routine Init();
    // The callback runs exactly once, with true when the reward was earned; false when no ad was
    // ready, it failed to display, the player closed it first, or another rewarded ad was still
    // running. It runs before the not-available message and the analytics that follow an answer.
    void ShowReward(std::function<void(bool)> callback, std::string placement);
    // Returns at once; the callback gets whether an interstitial was displayed (it runs while the ad
    // is still on screen).
    void ShowInterstitial(std::function<void(bool)> callback, std::string placement);
    bool IsInterstitialAdsReady() const;
    // At most once a run, whether or not an ad was ready.
    void ShowAppOpenAds();
    void ShowBanner();
    bool AppOpenAdsReady() const { return _appOpenAdsReady; }

    // --- IAdUnitMaxProvider
    std::string SDKKey() override;
    Dastrel::Libs::AdUnits AdUnitsAndroid() override;
    Dastrel::Libs::AdUnits AdUnitsIOS() override;

    // The settings read when the object woke; tests hand in their own.
    const sdk::AdSettings& Settings() const { return _settings; }
    void UseSettings(sdk::AdSettings settings) { _settings = std::move(settings); }

protected:
    void Awake() override;

private:
    engine::Routine CRShowInterstitial(std::function<void(bool)> callback, std::string placement);
    void OnInterstitialResult(bool result, const std::function<void(bool)>& callback,
                              const std::string& placement);
    void OnRewardResult(bool result, bool closedByPlayer, const std::function<void(bool)>& callback,
                        const std::string& placement);
    void ShowAdsNotAvailable();

    engine::Ref<Dastrel::Libs::AdsManagerMax> _adsManagerMax;
    // The most negative float: the first interstitial of a run is let through.
    double _lastInterstititalAdsShowTime = std::numeric_limits<float>::lowest();
    bool _appOpenAdsReady = true;
    sdk::AdSettings _settings;
};

}  // namespace Quillfen
