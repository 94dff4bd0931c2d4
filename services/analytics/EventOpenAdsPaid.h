/*
 * Describes the ad_open_ads_paid event, which carries its name and no amount.
 */
#pragma once

#include "services/analytics/AnalyticEventBase.h"

namespace Dastrel::Libs {

class EventOpenAdsPaid : public AnalyticEventBase {
public:
    EventOpenAdsPaid() : AnalyticEventBase("ad_open_ads_paid") {}
};

}  // namespace Dastrel::Libs
