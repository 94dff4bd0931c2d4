#pragma once

#include <string>
#include <vector>

#include "sdk/analytics/Parameter.h"

namespace sdk::analytics {

// What the service received, kept in test mode: an event with its parameters, a user property with its
// value, or the user id (in `value`).
struct RecordedCall {
    enum class EKind { Event, UserProperty, UserId };

    EKind kind = EKind::Event;
    std::string name;
    std::string value;
    std::vector<Parameter> parameters;
};

}  // namespace sdk::analytics
