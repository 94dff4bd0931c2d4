#pragma once

#include "engine/core/Event.h"
#include "sdk/ads/AdInfo.h"
#include "sdk/ads/ErrorInfo.h"
#include "sdk/ads/Reward.h"

namespace sdk {

// The events of one ad format; each format raises the ones that apply to it. They are raised on the
// main thread, on a frame after the call that caused them.
struct AdEvents {
    engine::Event<const AdInfo&> onAdLoaded;
    engine::Event<const ErrorInfo&> onAdLoadFailed;
    engine::Event<const AdInfo&> onAdDisplayed;
    engine::Event<const ErrorInfo&, const AdInfo&> onAdDisplayFailed;
    engine::Event<const AdInfo&> onAdHidden;
    engine::Event<const AdInfo&> onAdClicked;
    engine::Event<const AdInfo&> onAdRevenuePaid;
    engine::Event<const Reward&, const AdInfo&> onAdReceivedReward;  // rewarded ads
    engine::Event<const AdInfo&> onAdExpanded;                       // banners
    engine::Event<const AdInfo&> onAdCollapsed;                      // banners

    void Clear() {
        onAdLoaded.Clear();
        onAdLoadFailed.Clear();
        onAdDisplayed.Clear();
        onAdDisplayFailed.Clear();
        onAdHidden.Clear();
        onAdClicked.Clear();
        onAdRevenuePaid.Clear();
        onAdReceivedReward.Clear();
        onAdExpanded.Clear();
        onAdCollapsed.Clear();
    }
    // Takes off every listener bound to target.
    void RemoveAllOf(const void* target) {
        onAdLoaded.RemoveAllOf(target);
        onAdLoadFailed.RemoveAllOf(target);
        onAdDisplayed.RemoveAllOf(target);
        onAdDisplayFailed.RemoveAllOf(target);
        onAdHidden.RemoveAllOf(target);
        onAdClicked.RemoveAllOf(target);
        onAdRevenuePaid.RemoveAllOf(target);
        onAdReceivedReward.RemoveAllOf(target);
        onAdExpanded.RemoveAllOf(target);
        onAdCollapsed.RemoveAllOf(target);
    }
};

}  // namespace sdk
