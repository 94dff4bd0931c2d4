/*
 * Describes the ads_reward_load event, with the placement inherited from EventRewardAds.
 */
#pragma once

#include "services/analytics/EventRewardAds.h"

namespace Dastrel::Libs {

class EventAdsRewardLoad : public EventRewardAds {
public:
    EventAdsRewardLoad() : EventRewardAds("ads_reward_load") {}
};

}  // namespace Dastrel::Libs
