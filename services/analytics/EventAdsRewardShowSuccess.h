/*
 * Describes the ads_reward_show_success event, whose placement parameter comes from
 * EventRewardAds.
 */
#pragma once

#include "services/analytics/EventRewardAds.h"

namespace Dastrel::Libs {

class EventAdsRewardShowSuccess : public EventRewardAds {
public:
    EventAdsRewardShowSuccess() : EventRewardAds("ads_reward_show_success") {}
};

}  // namespace Dastrel::Libs
