#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "framework/Singleton/SingletonMono.h"

namespace Quillfen {

// The game's analytics facade. This build has no analytics service yet: start-up waits on nothing,
// and the login and the ad views are only noted in the console.
class GameAnalytics : public Oxbrace::SingletonMono<GameAnalytics> {
public:
    engine::Routine Init();
    void AnalyticUserLoginTime();
    // An earned rewarded ad and a displayed interstitial: counted, then reported with their placement.
    void UpdateUserRewardVideoViews();
    void LogEventRewaredVideoShow(const std::string& placement);
    void UpdateUserInterstitialAdViews();
    void LogEventInterstitialShow(const std::string& placement);
};

}  // namespace Quillfen
