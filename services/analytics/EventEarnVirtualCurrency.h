/*
 * Describes the earn_virtual_currency event, which adds a source to the currency name and amount.
 */
#pragma once

#include <string>

#include "services/analytics/EventCurrency.h"

namespace Dastrel::Libs {

class EventEarnVirtualCurrency : public EventCurrency {
public:
    std::string source;

    EventEarnVirtualCurrency() : EventCurrency("earn_virtual_currency") {}
    AnalyticParams GetParams() const override {
        AnalyticParams params;
        AddParam(params, "source", source);
        // Gives the order source, virtual_currency_name, value.
        Append(params, EventCurrency::GetParams());
        return params;
    }
};

}  // namespace Dastrel::Libs
