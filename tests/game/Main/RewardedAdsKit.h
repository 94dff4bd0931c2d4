#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameAnalytics.h"
#include "sdk/ads/AdNetwork.h"
#include "services/ads/AdsManagerMax.h"
#include "services/analytics/AnalyticsManager.h"
#include "tests/sdk/ads/AdFixture.h"
#include "tests/services/analytics/AnalyticsKit.h"

namespace rewardedtest {

// Frames within which an ad that pays has been shown, has paid and has closed.
constexpr int AD_FRAMES = 12;
// Frames within which an ad closed without its reward has been answered: the wrapper waits a second
// for a reward that may still come.
constexpr int UNEARNED_AD_FRAMES = 75;

// The game's rewarded-ad gate for screens under test: the ad facade beside its wrapper and the
// analytics facade, as scene "Main" holds them, over the ad network in test mode. Each rewarded ad
// plays out as the test scripted it (watched to the end by default) on the stepped clock, and an
// earned one is reported with its placement. Make it while the world is being built; the facade
// starts within the next few frames.
class RewardedAds {
public:
    explicit RewardedAds(engine::World& world) {
        sdk::AdNetwork::BeginTestMode(adtest::TestSettings());
        sdk::analytics::AnalyticsTestMode::Begin();
        engine::World::BuildScope build(world);
        engine::GameObject& managers = engine::GameObject::Create("AdManagers");
        managers.AddComponent<Dastrel::Libs::AdsManagerMax>();
        ads = &managers.AddComponent<Quillfen::GameAds>();
        _analytics = &managers.AddComponent<Dastrel::Libs::AnalyticsManager>();
        managers.AddComponent<Quillfen::GameAnalytics>();
    }
    ~RewardedAds() { adtest::ClearAdCallbacks(); }
    RewardedAds(const RewardedAds&) = delete;
    RewardedAds& operator=(const RewardedAds&) = delete;

    // Call once the world is built, then run a few frames.
    void Start() {
        analyticstest::StartClient(*_analytics);
        ads->UseSettings(adtest::TestSettings());
        ads->StartCoroutine(ads->Init());
    }

    // How the next rewarded ads play out, in order. An ad not scripted is watched to the end in a
    // tenth of a second.
    static void Script(const std::vector<sdk::ScriptedShow>& shows) {
        sdk::AdNetwork::ScriptShows(sdk::EAdFormat::Rewarded, shows);
    }
    static void Next(sdk::ScriptedShow show) { Script({show}); }
    // Rewarded ads asked to show so far.
    static int Shown() { return sdk::AdNetwork::ShowRequests(sdk::EAdFormat::Rewarded); }
    // Rewards earned so far with that placement.
    static int Earned(const std::string& placement) {
        return analyticstest::CountEvents("rewarded_video_show", "placement=" + placement);
    }

    Quillfen::GameAds* ads = nullptr;

private:
    adtest::TempDataFolder _data;
    Dastrel::Libs::AnalyticsManager* _analytics = nullptr;
};

}  // namespace rewardedtest
