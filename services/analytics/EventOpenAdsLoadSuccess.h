/*
 * Describes the ad_open_ads_load_success event, which carries a name and no parameters.
 */
#pragma once

#include "services/analytics/AnalyticEventBase.h"

namespace Dastrel::Libs {

class EventOpenAdsLoadSuccess : public AnalyticEventBase {
public:
    EventOpenAdsLoadSuccess() : AnalyticEventBase("ad_open_ads_load_success") {}
};

}  // namespace Dastrel::Libs
