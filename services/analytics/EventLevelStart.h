/*
 * Describes the level_start event, which adds the current gold to the inherited level.
 */
#pragma once

#include <string>

#include "services/analytics/EventLevel.h"

namespace Dastrel::Libs {

class EventLevelStart : public EventLevel {
public:
    // A text: "0" is sent, while an empty one is left out.
    std::string current_gold;

    EventLevelStart() : EventLevel("level_start") {}
    AnalyticParams GetParams() const override {
        AnalyticParams params;
        AddParam(params, "current_gold", current_gold);
        Append(params, EventLevel::GetParams());
        return params;
    }
};

}  // namespace Dastrel::Libs
