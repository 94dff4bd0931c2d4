/*
 * Gives the ad tests a common start: engine time follows a manual clock, console lines land in two
 * lists, and the ad network runs on made-up settings. A test calls the network, then steps frames
 * so that the clock and the world move together and the answers can arrive. Clock, input, console
 * and ad callbacks are global, so the destructor has to put them back for the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "sdk/ads/AdCallbacks.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/AdSettings.h"

namespace adtest {

// Made-up settings of the right shapes, so tests never depend on the shipped ones.
inline std::string TestKey() {
    return std::string(43, 'K') + std::string(43, '7');
}
inline const char* const INTERSTITIAL_UNIT = "00000000000000a1";
inline const char* const BANNER_UNIT = "00000000000000b2";
inline const char* const REWARDED_UNIT = "00000000000000c3";
inline const char* const APP_OPEN_UNIT = "00000000000000d4";

// Every load fills at once, nothing fails, nobody watches, banners never refresh.
inline sdk::AdSettings TestSettings() {
    sdk::AdSettings s;
    s.sdkKey = TestKey();
    s.interstitialAdUnit = INTERSTITIAL_UNIT;
    s.bannerAdUnit = BANNER_UNIT;
    s.rewardedAdUnit = REWARDED_UNIT;
    s.appOpenAdUnit = APP_OPEN_UNIT;
    s.fillRate = 1;
    s.loadDelaySeconds = 0;
    s.displayFailureRate = 0;
    s.viewer = sdk::EAdViewer::Auto;
    s.autoWatchSeconds = 0.1f;
    s.bannerRefreshSeconds = 0;
    return s;
}

inline void ClearAdCallbacks() {
    sdk::AdCallbacks::onSdkInitialized.Clear();
    // These events outlive a test, while their listeners often point at its locals, so a listener
    // left behind would write to a variable that is gone.
    for (sdk::AdEvents* e : {&sdk::AdCallbacks::banner, &sdk::AdCallbacks::interstitial,
                             &sdk::AdCallbacks::rewarded, &sdk::AdCallbacks::appOpen})
        e->Clear();
}

// A temporary data folder, set as the game's for the test's length.
struct TempDataFolder {
    std::filesystem::path path;
    std::string previous;
    TempDataFolder() {
        // The counter separates folders within one process and the process id separates test
        // programs running side by side.
        static int counter = 0;
        previous = engine::Device::PersistentDataPath();
        path = std::filesystem::temp_directory_path() /
               ("quillfen_ads_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::remove_all(path);
        engine::Device::SetPersistentDataPath(path.string());
    }
    ~TempDataFolder() {
        // The old path goes back first, so the engine no longer points at the folder when it is
        // deleted.
        engine::Device::SetPersistentDataPath(previous);
        std::filesystem::remove_all(path);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;
};

// A fresh world on a stepped clock with the ad network in test mode; the console is captured.
class AdFixture : public testing::Test {
protected:
    AdFixture() {
        engine::Time::Reset();
        engine::Time::SetClock(&clock);
        engine::Input::Reset();
        engine::Debug::SetEcho(false);
        // Listening starts before the world and test mode are set up, so anything they print is
        // captured too.
        _logKey = engine::Debug::onLog.Add(
            [this](const std::string& line, bool isError) { (isError ? errors : logs).push_back(line); });
        world = std::make_unique<engine::World>();
        sdk::AdNetwork::BeginTestMode(TestSettings());
    }
    ~AdFixture() override {
        // The world goes while its clock is still installed; the clock pointer must be dropped
        // before the member it points to is destroyed.
        world.reset();
        ClearAdCallbacks();
        engine::Debug::onLog.Remove(_logKey);
        engine::Debug::SetEcho(true);
        engine::Time::SetClock(nullptr);
        engine::Time::Reset();
        engine::Input::Reset();
    }

    void Frame(double seconds = 1.0 / 60.0) {
        clock.Advance(seconds);
        world->Step();
    }
    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    // Runs frames of `step` seconds until `seconds` of real time have passed.
    void RunFor(double seconds, double step = 1.0 / 60.0) {
        // Ends on the first frame at or past the target. The small margin absorbs rounding: sixty
        // steps of 1/60 may add up to just under 1, which would otherwise cost a 61st frame.
        const double end = clock.NowSeconds() + seconds;
        while (clock.NowSeconds() + 1e-9 < end) Frame(step);
    }
    // Matches a whole line exactly, and looks at ordinary lines, not errors.
    bool Logged(const std::string& line) const {
        for (const auto& l : logs)
            if (l == line) return true;
        return false;
    }
    // Nothing said anywhere quotes one of the build's secrets.
    void ExpectNoSecretsLogged(const sdk::AdSettings& s) const {
        for (const auto* lines : {&logs, &errors})
            for (const std::string& line : *lines)
                for (const std::string* secret :
                     {&s.sdkKey, &s.interstitialAdUnit, &s.bannerAdUnit, &s.rewardedAdUnit, &s.appOpenAdUnit})
                    if (!secret->empty()) {
                        // An empty id would be found at position 0 of every line, hence the check
                        // above.
                        EXPECT_EQ(line.find(*secret), std::string::npos) << line;
                    }
    }

    engine::ManualClock clock;
    std::unique_ptr<engine::World> world;
    std::vector<std::string> logs;
    std::vector<std::string> errors;

private:
    engine::ListenerKey _logKey;
};

}  // namespace adtest
