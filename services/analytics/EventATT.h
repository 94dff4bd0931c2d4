/*
 * Describes the att_consent event with one integer parameter, "status".
 */
#pragma once

#include "services/analytics/AnalyticEventBase.h"

namespace Dastrel::Libs {

class EventATT : public AnalyticEventBase {
public:
    // Zero counts as a value, so a status left unset is still sent as 0.
    int status = 0;

    EventATT() : AnalyticEventBase("att_consent") {}
    AnalyticParams GetParams() const override {
        AnalyticParams params;
        AddParam(params, "status", status);
        Append(params, AnalyticEventBase::GetParams());
        return params;
    }
};

}  // namespace Dastrel::Libs
