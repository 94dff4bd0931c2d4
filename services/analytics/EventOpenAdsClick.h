/*
 * Describes the ad_open_ads_click event, which is sent by name with no parameters.
 */
#pragma once

#include "services/analytics/AnalyticEventBase.h"

namespace Dastrel::Libs {

class EventOpenAdsClick : public AnalyticEventBase {
public:
    EventOpenAdsClick() : AnalyticEventBase("ad_open_ads_click") {}
};

}  // namespace Dastrel::Libs
