/*
 * Holds the currency name and amount shared by the earn and spend events, which put their own
 * parameter in front of these two.
 */
#pragma once

#include <cstdint>
#include <string>

#include "services/analytics/AnalyticEventBase.h"

namespace Dastrel::Libs {

class EventCurrency : public AnalyticEventBase {
public:
    std::string virtual_currency_name;
    // An amount of 0 is still sent, while an empty currency name is left out.
    int64_t value = 0;

protected:
    EventCurrency() = default;
    explicit EventCurrency(std::string name) : AnalyticEventBase(std::move(name)) {}

public:
    AnalyticParams GetParams() const override {
        AnalyticParams params;
        AddParam(params, "virtual_currency_name", virtual_currency_name);
        AddParam(params, "value", value);
        Append(params, AnalyticEventBase::GetParams());
        return params;
    }
};

}  // namespace Dastrel::Libs
