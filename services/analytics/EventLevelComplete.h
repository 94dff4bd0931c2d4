/*
 * Describes the level_complete event, which adds the time played to the inherited level.
 */
#pragma once

#include <string>

#include "services/analytics/EventLevel.h"

namespace Dastrel::Libs {

class EventLevelComplete : public EventLevel {
public:
    // A text, so its format is up to the caller.
    std::string time_played;

    EventLevelComplete() : EventLevel("level_complete") {}
    AnalyticParams GetParams() const override {
        AnalyticParams params;
        AddParam(params, "time_played", time_played);
        Append(params, EventLevel::GetParams());
        return params;
    }
};

}  // namespace Dastrel::Libs
