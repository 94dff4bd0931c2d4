#pragma once

#include "sdk/ads/AdInfo.h"

namespace Dastrel::Libs {

// Receives every paid impression.
class ILoggerImpressionMax {
public:
    virtual ~ILoggerImpressionMax() = default;
    virtual void AdRevenuePaidEvent(const sdk::AdInfo& adInfo) = 0;
};

}  // namespace Dastrel::Libs
