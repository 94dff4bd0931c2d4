#pragma once

#include <cstdint>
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
    // One number per showing of an ad, so that its events tell it apart from an earlier showing's late
    // ones; 0 in events that belong to no showing (loads, banners, a show refused before it began).
    uint64_t impressionId = 0;
};

}  // namespace sdk
