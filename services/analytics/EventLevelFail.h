/*
 * Describes the level_fail event, which adds a fail count to the inherited level.
 */
#pragma once

#include <string>

#include "services/analytics/EventLevel.h"

namespace Dastrel::Libs {

class EventLevelFail : public EventLevel {
public:
    // A text: "0" is sent, an empty one is not.
    std::string failcount;

    EventLevelFail() : EventLevel("level_fail") {}
    AnalyticParams GetParams() const override {
        AnalyticParams params;
        AddParam(params, "failcount", failcount);
        Append(params, EventLevel::GetParams());
        return params;
    }
};

}  // namespace Dastrel::Libs
