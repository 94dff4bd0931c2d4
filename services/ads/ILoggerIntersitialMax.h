#pragma once

#include "sdk/ads/AdInfo.h"
#include "sdk/ads/ErrorInfo.h"

namespace Dastrel::Libs {

// Hears about the interstitial's requests, displays and load failures.
class ILoggerIntersitialMax {
public:
    virtual ~ILoggerIntersitialMax() = default;
    virtual void LogEventIntersApiCalled(const sdk::AdInfo& adInfo) = 0;
    virtual void LogEventIntersDisplayed(const sdk::AdInfo& adInfo) = 0;
    virtual void LogEventInterLoadFailed(const sdk::ErrorInfo& errorInfo) = 0;
    virtual void LogEventIntersShow() = 0;
};

}  // namespace Dastrel::Libs
