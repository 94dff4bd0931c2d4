/*
 * Describes the ad_open_ads_show event, which adds no parameters to its name.
 */
#pragma once

#include "services/analytics/AnalyticEventBase.h"

namespace Dastrel::Libs {

class EventOpenAdsShow : public AnalyticEventBase {
public:
    EventOpenAdsShow() : AnalyticEventBase("ad_open_ads_show") {}
};

}  // namespace Dastrel::Libs
