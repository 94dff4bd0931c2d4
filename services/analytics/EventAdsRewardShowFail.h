/*
 * Describes the ads_reward_show_fail event, which adds an error text to the inherited placement.
 */
#pragma once

#include <string>

#include "services/analytics/EventRewardAds.h"

namespace Dastrel::Libs {

class EventAdsRewardShowFail : public EventRewardAds {
public:
    std::string errormsg;

    EventAdsRewardShowFail() : EventRewardAds("ads_reward_show_fail") {}
    AnalyticParams GetParams() const override {
        AnalyticParams params;
        AddParam(params, "errormsg", errormsg);
        // Calling the direct base keeps "placement", which follows "errormsg".
        Append(params, EventRewardAds::GetParams());
        return params;
    }
};

}  // namespace Dastrel::Libs
