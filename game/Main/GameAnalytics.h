#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Save/SaveRecord.h"
#include "framework/Singleton/SingletonMono.h"
#include "services/analytics/AnalyticEventBase.h"
#include "services/analytics/AnalyticsManager.h"

namespace Quillfen {

// The game's analytics facade: the only place where the game's events and user properties are formed.
// It starts the analytics client (on the same object) with the remote configuration, and keeps the
// running totals and ad counters in its record, so that totals and milestones carry on across runs and
// each milestone is reported once in a profile's life.
class GameAnalytics : public Oxbrace::SingletonMono<GameAnalytics>,
                      public Oxbrace::SaveRecord<GameAnalytics> {
public:
    static constexpr int REWARD_VIDEO_LOG_MILESTONE = 6;
    static constexpr int INTERSTITIAL_AD_LOG_MILESTONE = 8;
    static constexpr int LOGIN_DAY_LOG_MILESTONE = 3;
    static constexpr const char* SAVE_KEY = "GameAnalytics";
    // Real time start-up gives the client to start before the game goes on without analytics.
    static constexpr float CLIENT_START_WAIT_SECONDS = 5;
    static constexpr uint64_t MINIMUM_FETCH_INTERVAL_MS = 10000;
    // The attribution service's developer key comes from this variable of the build's environment.
    static constexpr const char* DEV_KEY_ENV = "QUILLFEN_ATTRIBUTION_DEV_KEY";

    struct SaveData {
        std::string levelReach;  // 1-based, decimal
        std::string daysPlaying;
        int totalSpent = 0;
        int totalEarn = 0;
        int rewardVideoViews = 0;
        int interstitialAdViews = 0;
        std::string firstLogin;  // local "yyyy-MM-dd HH:mm:ss"; empty until the first login check
        bool dayThreeLoginLogged = false;

        template <class V>
        void Fields(V& v) {
            v("levelReach", levelReach);
            v("daysPlaying", daysPlaying);
            v("totalSpent", totalSpent);
            v("totalEarn", totalEarn);
            v("rewardVideoViews", rewardVideoViews);
            v("interstitialAdViews", interstitialAdViews);
            v("firstLogin", firstLogin);
            v("dayThreeLoginLogged", dayThreeLoginLogged);
        }
    };

    // Start-up waits for it: the client's start (for at most CLIENT_START_WAIT_SECONDS, and no longer
    // than its check takes to fail), then the remote configuration, then one frame.
    engine::Routine Init();

    void LogEventBattleStart();
    // `time`: the battle's length in seconds of game time.
    void LogEventBattleResult(bool isPlayerWin, float time);
    // An earned rewarded ad and a displayed interstitial: counted, then reported with their placement.
    void UpdateUserRewardVideoViews();
    void LogEventRewaredVideoShow(const std::string& placement);
    void UpdateUserInterstitialAdViews();
    void LogEventInterstitialShow(const std::string& placement);

    // `value`: the new 0-based level.
    void SetLevelReachUserProperties(int value);
    void SetTotalSpendUserProperties(int value);
    void SetTotalEarnUserProperties(int value);
    void SetDaysPlayingUserProperties(const std::string& value);
    // Once per run after the new-day check: the first-login date, "days_playing" and the login-day
    // milestone, which is the first login on the third day (48 to 72 hours after the first login).
    void AnalyticUserLoginTime();

    int GetUMPRemoteConfig() const;
    void LogEvent(const Dastrel::Libs::AnalyticEventBase& analyticEvent);
    void SetUserProperty(const std::string& key, const std::string& value);
    std::string GetAppID() const { return ""; }
    // 22 letters and digits, or empty when the build has none.
    static std::string GetDevKey();

protected:
    void OnSetData(bool hadText) override;
    void Awake() override;

private:
    std::string LevelText() const;

    friend class Oxbrace::SaveRecord<GameAnalytics>;
    SaveData _saveData;
    engine::Ref<Dastrel::Libs::AnalyticsManager> _analyticsManager;
};

}  // namespace Quillfen
