#pragma once

#include <string>

#include "sdk/ads/EAdFormat.h"

namespace sdk {

// What the network says about the ad an event is about.
struct AdInfo {
    std::string adUnitIdentifier;
    EAdFormat format = EAdFormat::Banner;
    std::string networkName = "LocalAdNetwork";
    std::string placement;
    double revenue = 0;  // in dollars, for revenue-paid events
};

}  // namespace sdk
