/*
 * Describes the ad_inter_show event, which adds no parameters to its name.
 */
#pragma once

#include "services/analytics/AnalyticEventBase.h"

namespace Dastrel::Libs {

class EventAdsInterShow : public AnalyticEventBase {
public:
    EventAdsInterShow() : AnalyticEventBase("ad_inter_show") {}
};

}  // namespace Dastrel::Libs
