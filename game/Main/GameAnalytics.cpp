#include "game/Main/GameAnalytics.h"

#include "engine/core/Debug.h"

namespace Quillfen {

engine::Routine GameAnalytics::Init() { co_return; }

void GameAnalytics::AnalyticUserLoginTime() { engine::Debug::Log("GameAnalytics: login"); }

void GameAnalytics::UpdateUserRewardVideoViews() { engine::Debug::Log("GameAnalytics: rewarded video view counted"); }

void GameAnalytics::LogEventRewaredVideoShow(const std::string& placement) {
    engine::Debug::Log("GameAnalytics: rewarded video shown at " + placement);
}

void GameAnalytics::UpdateUserInterstitialAdViews() { engine::Debug::Log("GameAnalytics: interstitial view counted"); }

void GameAnalytics::LogEventInterstitialShow(const std::string& placement) {
    engine::Debug::Log("GameAnalytics: interstitial shown at " + placement);
}

}  // namespace Quillfen
