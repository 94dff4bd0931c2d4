/*
 * Describes the ad_open_ads_load_fail event and the error text that goes with it.
 */
#pragma once

#include <string>

#include "services/analytics/AnalyticEventBase.h"

namespace Dastrel::Libs {

class EventOpenAdsLoadFail : public AnalyticEventBase {
public:
    // Left empty, it drops out and the event is sent without parameters.
    std::string errormsg;

    EventOpenAdsLoadFail() : AnalyticEventBase("ad_open_ads_load_fail") {}
    AnalyticParams GetParams() const override {
        AnalyticParams params;
        AddParam(params, "errormsg", errormsg);
        Append(params, AnalyticEventBase::GetParams());
        return params;
    }
};

}  // namespace Dastrel::Libs
