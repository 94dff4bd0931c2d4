/*
 * Holds the level shared by the start, complete and fail events, which append it after their own
 * parameter.
 */
#pragma once

#include <string>

#include "services/analytics/AnalyticEventBase.h"

namespace Dastrel::Libs {

class EventLevel : public AnalyticEventBase {
public:
    // Sent as text: "12" stays a string and is not turned into a number.
    std::string level;

protected:
    EventLevel() = default;
    explicit EventLevel(std::string name) : AnalyticEventBase(std::move(name)) {}

public:
    AnalyticParams GetParams() const override {
        AnalyticParams params;
        AddParam(params, "level", level);
        Append(params, AnalyticEventBase::GetParams());
        return params;
    }
};

}  // namespace Dastrel::Libs
