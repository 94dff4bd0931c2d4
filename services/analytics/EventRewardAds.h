/*
 * Holds the placement shared by the rewarded-ad events, which supply their own event name through
 * the protected constructor.
 */
#pragma once

#include <string>

#include "services/analytics/AnalyticEventBase.h"

namespace Dastrel::Libs {

class EventRewardAds : public AnalyticEventBase {
public:
    // When empty it is left out of the sent event.
    std::string placement;

protected:
    EventRewardAds() = default;
    explicit EventRewardAds(std::string name) : AnalyticEventBase(std::move(name)) {}

public:
    AnalyticParams GetParams() const override {
        AnalyticParams params;
        AddParam(params, "placement", placement);
        Append(params, AnalyticEventBase::GetParams());
        return params;
    }
};

}  // namespace Dastrel::Libs
