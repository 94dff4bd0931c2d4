/*
 * Names the ad formats and gives each a readable name for text.
 */
#pragma once

namespace sdk {

// The four kinds of ad the network serves.
enum class EAdFormat { Banner, Interstitial, Rewarded, AppOpen };

// Must match the number of enumerators, since arrays indexed by format are sized with it.
inline constexpr int AD_FORMAT_COUNT = 4;

inline const char* AdFormatName(EAdFormat format) {
    switch (format) {
        case EAdFormat::Banner:
            return "banner";
        case EAdFormat::Interstitial:
            return "interstitial";
        case EAdFormat::Rewarded:
            return "rewarded";
        case EAdFormat::AppOpen:
            return "app-open";
    }
    return "unknown";
}

}  // namespace sdk
