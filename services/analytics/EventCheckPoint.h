#pragma once

#include <string>

#include "services/analytics/AnalyticEventBase.h"

namespace Dastrel::Libs {

// A named step of the player's path, with what was reached there.
class EventCheckPoint : public AnalyticEventBase {
public:
    std::string content;

    EventCheckPoint(std::string name, std::string contentText)
        : AnalyticEventBase(std::move(name)), content(std::move(contentText)) {}
    AnalyticParams GetParams() const override {
        AnalyticParams params;
        AddParam(params, "content", content);
        Append(params, AnalyticEventBase::GetParams());
        return params;
    }
};

}  // namespace Dastrel::Libs
