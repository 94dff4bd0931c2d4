#pragma once

#include "engine/core/Event.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/EAdFormat.h"
#include "sdk/ads/SdkConfiguration.h"

namespace sdk {

// Where a wrapper subscribes to the network. Listeners bound to an object must be taken off when it
// goes (RemoveAllOf), since these outlive every world.
struct AdCallbacks {
    static inline engine::Event<const SdkConfiguration&> onSdkInitialized;
    static inline AdEvents banner;
    static inline AdEvents interstitial;
    static inline AdEvents rewarded;
    static inline AdEvents appOpen;

    static AdEvents& Of(EAdFormat format) {
        switch (format) {
            case EAdFormat::Banner:
                return banner;
            case EAdFormat::Interstitial:
                return interstitial;
            case EAdFormat::Rewarded:
                return rewarded;
            case EAdFormat::AppOpen:
                return appOpen;
        }
        return banner;
    }
    static void RemoveAllOf(const void* target) {
        onSdkInitialized.RemoveAllOf(target);
        for (AdEvents* events : {&banner, &interstitial, &rewarded, &appOpen}) events->RemoveAllOf(target);
    }
};

}  // namespace sdk
