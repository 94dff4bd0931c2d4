/*
 * Describes the ads_reward_complete event, which takes its placement parameter from
 * EventRewardAds.
 */
#pragma once

#include "services/analytics/EventRewardAds.h"

namespace Dastrel::Libs {

class EventAdsRewardComplete : public EventRewardAds {
public:
    EventAdsRewardComplete() : EventRewardAds("ads_reward_complete") {}
};

}  // namespace Dastrel::Libs
