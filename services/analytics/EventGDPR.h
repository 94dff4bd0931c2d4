/*
 * Describes the gdpr_consent event with one text parameter, "gdpr_type".
 */
#pragma once

#include <string>

#include "services/analytics/AnalyticEventBase.h"

namespace Dastrel::Libs {

class EventGDPR : public AnalyticEventBase {
public:
    // Left empty, it is omitted and the event goes out by name alone.
    std::string gdpr_type;

    EventGDPR() : AnalyticEventBase("gdpr_consent") {}
    AnalyticParams GetParams() const override {
        AnalyticParams params;
        AddParam(params, "gdpr_type", gdpr_type);
        Append(params, AnalyticEventBase::GetParams());
        return params;
    }
};

}  // namespace Dastrel::Libs
