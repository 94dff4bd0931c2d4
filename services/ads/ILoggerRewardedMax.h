#pragma once

#include "sdk/ads/AdInfo.h"

namespace Dastrel::Libs {

// Hears about the rewarded ad's requests and displays.
class ILoggerRewardedMax {
public:
    virtual ~ILoggerRewardedMax() = default;
    virtual void LogEventRewardedApiCalled(const sdk::AdInfo& adInfo) = 0;
    virtual void LogEventRewardedDisplayed(const sdk::AdInfo& adInfo) = 0;
    virtual void LogEventRewardedShow() = 0;
};

}  // namespace Dastrel::Libs
