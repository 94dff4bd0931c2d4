/*
 * Runs each ad request through the wrapper on the same object and turns its answer into the
 * caller's callback, the interstitial clock and the analytics counts. Awake finds the wrapper and
 * loads the settings, and Init then makes this object the wrapper's delegate before starting it,
 * so Awake has to come first. Interstitials and rewarded ads each end in one result method, and
 * both restart the same clock on success. Without a wrapper the requests still answer, with false.
 */
#include "game/Main/GameAds.h"

#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "framework/UI/UIManager.h"
#include "game/Main/Define.h"
#include "game/Main/GameAnalytics.h"
#include "game/UI/Other/MessagePopup.h"

namespace Quillfen {

using Dastrel::Libs::AdsManagerMax;
using Dastrel::Libs::AdUnits;

void GameAds::Awake() {
    Oxbrace::SingletonMono<GameAds>::Awake();
    _adsManagerMax = GetComponent<AdsManagerMax>();
    std::vector<std::string> problems;
    // Loading yields settings even when it reports problems; these are logged one by one and the
    // run goes on.
    _settings = sdk::AdSettings::Load(&problems);
    for (const std::string& problem : problems) engine::Debug::LogError("Ad settings: " + problem);
}

// ---------------------------------------------------------------- provider

std::string GameAds::SDKKey() {
    return _settings.sdkKey;
}

AdUnits GameAds::AdUnitsAndroid() {
    return AdUnits{_settings.interstitialAdUnit, _settings.bannerAdUnit, _settings.rewardedAdUnit,
                   _settings.appOpenAdUnit};
}

AdUnits GameAds::AdUnitsIOS() {
    return AdUnits{};
}

// ---------------------------------------------------------------- start, app-open, banner

engine::Routine GameAds::Init() {
    if (_adsManagerMax) {
        // The delegate is set before Init so that the wrapper has its source for the key and the
        // ad unit ids when it starts.
        _adsManagerMax->Delegate = this;
        _adsManagerMax->Init(nullptr, sdk::EBannerPosition::BottomCenter);
    } else {
        engine::Debug::LogError("GameAds: no AdsManagerMax on '" + gameObject().Name() +
                                "'; the game runs without ads");
    }
    co_await engine::NextFrame();
}

void GameAds::ShowAppOpenAds() {
    if (!_appOpenAdsReady) return;
    if (_adsManagerMax) _adsManagerMax->ShowAppOpenAd(nullptr);
    // The flag drops even if there was no wrapper to ask, which is what limits this to one attempt
    // a run.
    _appOpenAdsReady = false;
}

void GameAds::ShowBanner() {
    if (_adsManagerMax) _adsManagerMax->ShowBanner();
}

// ---------------------------------------------------------------- interstitial

bool GameAds::IsInterstitialAdsReady() const {
    // After an ad at 100 s this turns true at 130 s. ShowInterstitial does not check the gap
    // itself, so its caller has to ask here first.
    return engine::Time::Seconds() - _lastInterstititalAdsShowTime >= INTERSTITIAL_ADS_INTERVAL;
}

void GameAds::ShowInterstitial(std::function<void(bool)> callback, std::string placement) {
    StartCoroutine(CRShowInterstitial(std::move(callback), std::move(placement)));
}

// Both parameters are taken by value because the routine is suspended after its caller has
// returned; references could dangle by then.
engine::Routine GameAds::CRShowInterstitial(std::function<void(bool)> callback, std::string placement) {
    Oxbrace::UIManager::I()->Open(Define::UIName::LOADING_AD_POPUP);
    // Real time is used so that the pause lasts equally long whatever the game's time scale is.
    co_await engine::WaitForSecondsRealtime(INTERSTITIAL_PAUSE_SECONDS);
    if (!_adsManagerMax) {
        OnInterstitialResult(false, callback, placement);
        co_return;
    }
    // The answer can come after this object is gone. The weak reference detects that, and the
    // caller still gets its result.
    engine::Ref<GameAds> self(this);
    _adsManagerMax->ShowInterstitial(
        [self, callback, placement](bool result) {
            if (self)
                self->OnInterstitialResult(result, callback, placement);
            else if (callback)
                callback(result);
        },
        nullptr);
}

void GameAds::OnInterstitialResult(bool result, const std::function<void(bool)>& callback,
                                   const std::string& placement) {
    Oxbrace::UIManager::I()->Close(Define::UIName::LOADING_AD_POPUP, false);
    // The callback runs before the clock is restarted, so inside it IsInterstitialAdsReady still
    // judges by the previous ad.
    if (callback) callback(result);
    if (!result) return;
    _lastInterstititalAdsShowTime = engine::Time::Seconds();
    GameAnalytics::I()->UpdateUserInterstitialAdViews();
    GameAnalytics::I()->LogEventInterstitialShow(placement);
}

// ---------------------------------------------------------------- rewarded

void GameAds::ShowReward(std::function<void(bool)> callback, std::string placement) {
    // With no wrapper this counts as a missing ad: the callback gets false and the not-available
    // message follows.
    if (!_adsManagerMax) {
        OnRewardResult(false, false, callback, placement);
        return;
    }
    // The wrapper refuses a request while another rewarded ad is up or on its way. That is no missing
    // ad: the message would open over the ad that is playing.
    if (_adsManagerMax->IsRewardedShowOpen()) {
        if (callback) callback(false);
        return;
    }
    // Set when the player closes the ad, which the wrapper reports before it settles the request.
    auto closedByPlayer = std::make_shared<bool>(false);
    // Both handlers may run after this method has returned, so they share the flag on the heap
    // instead of referring to a local.
    engine::Ref<GameAds> self(this);
    _adsManagerMax->ShowRewardedAds(
        [self, callback, placement, closedByPlayer](bool result) {
            if (self)
                self->OnRewardResult(result, *closedByPlayer, callback, placement);
            else if (callback)
                callback(result);
        },
        [closedByPlayer] { *closedByPlayer = true; });
}

void GameAds::OnRewardResult(bool result, bool closedByPlayer, const std::function<void(bool)>& callback,
                             const std::string& placement) {
    if (callback) callback(result);
    if (!result) {
        // A player who closed the ad knows why there is no reward; only a missing ad is explained.
        if (!closedByPlayer) ShowAdsNotAvailable();
        return;
    }
    // A rewarded ad also restarts the interstitial gap: one earned at 200 s holds the next
    // interstitial back until 230 s.
    _lastInterstititalAdsShowTime = engine::Time::Seconds();
    GameAnalytics::I()->UpdateUserRewardVideoViews();
    GameAnalytics::I()->LogEventRewaredVideoShow(placement);
}

void GameAds::ShowAdsNotAvailable() {
    MessagePopup::Show(Define::KeyText::VIDEO_ADS_NOT_AVAILABLE);
}

}  // namespace Quillfen
