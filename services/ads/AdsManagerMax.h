#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "framework/Save/SaveRecord.h"
#include "framework/Singleton/SingletonMono.h"
#include "sdk/ads/AdInfo.h"
#include "sdk/ads/EBannerPosition.h"
#include "sdk/ads/ErrorInfo.h"
#include "sdk/ads/Reward.h"
#include "sdk/ads/SdkConfiguration.h"
#include "services/ads/IAdUnitMaxProvider.h"
#include "services/ads/ILoggerImpressionMax.h"
#include "services/ads/ILoggerIntersitialMax.h"
#include "services/ads/ILoggerRewardedMax.h"
#include "services/ads/PendingShow.h"

namespace Dastrel::Libs {

// The wrapper over the ad mediation SDK. It starts the SDK with the key its Delegate gives, sets up
// each format whose ad unit id is set, keeps one ad of each full-screen format loaded, retries failed
// loads with an exponential back-off on scaled game time, and answers every show request exactly once:
// - an interstitial or app-open request: true once the ad is displayed, false when none is ready,
//   the SDK has not started, the display fails, or the ad neither displays nor fails in time;
// - a rewarded request: true once the reward of its own ad is granted, false when none is ready, the
//   display fails, or the ad closes without its reward (a reward arriving shortly after the closing
//   still counts; see REWARD_GRACE_SECONDS). Its hidden callback runs when the ad closes.
// A displayed ad whose closing never comes is settled as closed after CLOSE_ANSWER_TIMEOUT_SECONDS.
// A request made while another of its format is still open is answered false at once and leaves the
// open one alone. Each request knows its showing by the impression id the SDK gave for it, so the late
// display, reward, failure or closing of a showing whose request was settled without it (one that
// timed out) never counts for a newer request.
class AdsManagerMax : public Oxbrace::SingletonMono<AdsManagerMax>,
                      public Oxbrace::SaveRecord<AdsManagerMax> {
public:
    static constexpr const char* SAVE_KEY = "AdsManagerMax";
    static constexpr int BANNER_RETRY_CAP = 3;
    static constexpr int INTERSTITIAL_RETRY_CAP = 6;
    static constexpr int REWARDED_RETRY_CAP = 6;
    static constexpr int APP_OPEN_RETRY_CAP = 3;
    // Real time a full-screen ad has to display or fail before its request counts as not shown, so
    // that no screen waits on it for ever.
    static constexpr float SHOW_ANSWER_TIMEOUT_SECONDS = 5;
    // Real time after a rewarded ad closes during which its reward may still arrive: the SDK sends the
    // reward and the closing as two events, in either order.
    static constexpr float REWARD_GRACE_SECONDS = 1;
    // Real time a displayed full-screen ad has to close before its request is settled as closed: far
    // longer than any ad runs, so that only a lost closing event reaches it, and the format is not
    // blocked for the rest of the run.
    static constexpr float CLOSE_ANSWER_TIMEOUT_SECONDS = 60;

    struct SaveData {
        template <class V>
        void Fields(V&) {}
    };

    IAdUnitMaxProvider* Delegate = nullptr;  // the game's facade, on the same object
    ILoggerImpressionMax* loggerImpressionMax = nullptr;
    bool isInitialize = false;
    int bannerRetry = 0;  // never reset
    int interstitialRetryAttempt = 0;
    int appOpenRetryAttempt = 0;
    int rewardedRetryAttempt = 0;

    void Init(std::function<void()> onConsentCompleted, sdk::EBannerPosition bannerPosition);

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial(std::function<void(bool)> action, std::function<void()> actionHiddenAds = nullptr);
    void ShowRewardedAds(std::function<void(bool)> action, std::function<void()> actionHiddenAds = nullptr);
    void ShowAppOpenAd(std::function<void(bool)> action);

    bool IsInterstitialReady() const;
    bool IsRewardAdsAvailible() const;
    bool IsAppOpenReady() const;
    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadAppOpenAd();

    std::string GetSDKKey() const;
    std::string BannerAdUnit() const;
    std::string IntersitialAdUnit() const;
    std::string RewardedAdUnit() const;
    std::string AppOpenAdUnit() const;

    bool IsAdShowing() const { return _isAdShowing; }
    // A rewarded ad is up or on its way; a rewarded request made now is refused at once.
    bool IsRewardedShowOpen() const { return _rewardedShow && !_rewardedShow->Closed(); }
    // In screen pixels, origin at the top-left.
    engine::Rect BannerAdRect() const;

    void AddIntersitialLogger(ILoggerIntersitialMax* logger);
    void AddRewardedLogger(ILoggerRewardedMax* logger);

    // Seconds before the retry after `failures` failed loads in a row.
    static float RetryDelay(int failures, int cap);

protected:
    void OnDestroy() override;

private:
    using Slot = std::shared_ptr<PendingShow> AdsManagerMax::*;

    AdUnits Units() const;
    bool Busy(const std::shared_ptr<PendingShow>& show, std::function<void(bool)>& action, const char* what);
    void AnswerIfSilent(Slot slot, const char* what);
    void CloseIfNeverHidden(Slot slot, const char* what);
    void RewardGraceOver(std::weak_ptr<PendingShow> show);
    void CreateBannerView();

    void OnSdkInitializedEvent(const sdk::SdkConfiguration& configuration);
    void InitializeBannerAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeAppOpenAds();

    void OnBannerAdLoadedEvent(const sdk::AdInfo& adInfo);
    void OnBannerAdLoadFailedEvent(const sdk::ErrorInfo& errorInfo);
    void OnBannerAdClickedEvent(const sdk::AdInfo& adInfo);
    void OnBannerAdRevenuePaidEvent(const sdk::AdInfo& adInfo);
    void OnBannerAdExpandedEvent(const sdk::AdInfo& adInfo);
    void OnBannerAdCollapsedEvent(const sdk::AdInfo& adInfo);

    void OnInterstitialLoadedEvent(const sdk::AdInfo& adInfo);
    void OnInterstitialLoadFailedEvent(const sdk::ErrorInfo& errorInfo);
    void OnInterstitialDisplayedEvent(const sdk::AdInfo& adInfo);
    void OnInterstitialClickedEvent(const sdk::AdInfo& adInfo);
    void OnInterstitialHiddenEvent(const sdk::AdInfo& adInfo);
    void OnInterstitialAdFailedToDisplayEvent(const sdk::ErrorInfo& errorInfo, const sdk::AdInfo& adInfo);
    void OnInterstitialRevenuePaidEvent(const sdk::AdInfo& adInfo);

    void OnRewardedAdLoadedEvent(const sdk::AdInfo& adInfo);
    void OnRewardedAdLoadFailedEvent(const sdk::ErrorInfo& errorInfo);
    void OnRewardedAdDisplayedEvent(const sdk::AdInfo& adInfo);
    void OnRewardedAdClickedEvent(const sdk::AdInfo& adInfo);
    void OnRewardedAdRevenuePaidEvent(const sdk::AdInfo& adInfo);
    void OnRewardedAdHiddenEvent(const sdk::AdInfo& adInfo);
    void OnRewardedAdFailedToDisplayEvent(const sdk::ErrorInfo& errorInfo, const sdk::AdInfo& adInfo);
    void OnRewardedAdReceivedRewardEvent(const sdk::Reward& reward, const sdk::AdInfo& adInfo);

    void OnAppOpenLoadFailedEvent(const sdk::ErrorInfo& errorInfo);
    void OnAppOpenDisplayFailedEvent(const sdk::ErrorInfo& errorInfo, const sdk::AdInfo& adInfo);
    void OnAppOpenRevenuePaidEvent(const sdk::AdInfo& adInfo);
    void OnAppOpenDisplayedEvent(const sdk::AdInfo& adInfo);
    void OnAppOpenHiddenEvent(const sdk::AdInfo& adInfo);
    void OnAppOpenLoadedEvent(const sdk::AdInfo& adInfo);

    friend class Oxbrace::SaveRecord<AdsManagerMax>;
    SaveData _saveData;
    std::optional<std::vector<ILoggerIntersitialMax*>> _loggersIntersitial;
    std::optional<std::vector<ILoggerRewardedMax*>> _loggersRewardeds;
    sdk::EBannerPosition _bannerPosition = sdk::EBannerPosition::BottomCenter;
    std::function<void()> _onConsentCompleted;
    // The open request of each full-screen format; empty once it is settled and closed.
    std::shared_ptr<PendingShow> _interstitialShow;
    std::shared_ptr<PendingShow> _rewardedShow;
    std::shared_ptr<PendingShow> _appOpenShow;
    bool _isAdShowing = false;
    bool _waitingForSdk = false;
    bool _formatsSetUp = false;
};

}  // namespace Dastrel::Libs
