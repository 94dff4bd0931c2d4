/*
 * Describes the spend_virtual_currency event, which adds an item name to the currency name and
 * amount.
 */
#pragma once

#include <string>

#include "services/analytics/EventCurrency.h"

namespace Dastrel::Libs {

class EventSpendVirtualCurrency : public EventCurrency {
public:
    std::string item_name;

    EventSpendVirtualCurrency() : EventCurrency("spend_virtual_currency") {}
    AnalyticParams GetParams() const override {
        AnalyticParams params;
        AddParam(params, "item_name", item_name);
        // Gives the order item_name, virtual_currency_name, value.
        Append(params, EventCurrency::GetParams());
        return params;
    }
};

}  // namespace Dastrel::Libs
