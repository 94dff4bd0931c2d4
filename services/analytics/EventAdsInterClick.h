/*
 * Describes the ad_inter_click event, which carries a name and no parameters.
 */
#pragma once

#include "services/analytics/AnalyticEventBase.h"

namespace Dastrel::Libs {

class EventAdsInterClick : public AnalyticEventBase {
public:
    EventAdsInterClick() : AnalyticEventBase("ad_inter_click") {}
};

}  // namespace Dastrel::Libs
