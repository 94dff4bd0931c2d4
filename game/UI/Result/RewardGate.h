#pragma once

#include <functional>
#include <string>

namespace Quillfen {

// The rewarded-ad gate as the result and reward screens call it: GameAds::ShowReward, or a scripted
// answer put in by a test (late, twice or never) to prove a screen pays once whatever the ad does.
struct RewardGate {
    using Callback = std::function<void(bool)>;
    static inline std::function<void(Callback, const std::string&)> scripted;

    // Without a facade the answer is "not earned", at once.
    static void ShowReward(Callback callback, const std::string& placement);
};

}  // namespace Quillfen
