/*
 * Describes the ads_reward_click event, whose one parameter is the inherited placement.
 */
#pragma once

#include "services/analytics/EventRewardAds.h"

namespace Dastrel::Libs {

class EventAdsRewardClick : public EventRewardAds {
public:
    EventAdsRewardClick() : EventRewardAds("ads_reward_click") {}
};

}  // namespace Dastrel::Libs
