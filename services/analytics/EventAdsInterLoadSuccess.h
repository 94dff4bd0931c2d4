/*
 * Describes the ad_inter_load_success event, which is sent by name with no parameters.
 */
#pragma once

#include "services/analytics/AnalyticEventBase.h"

namespace Dastrel::Libs {

class EventAdsInterLoadSuccess : public AnalyticEventBase {
public:
    EventAdsInterLoadSuccess() : AnalyticEventBase("ad_inter_load_success") {}
};

}  // namespace Dastrel::Libs
