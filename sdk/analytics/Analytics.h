#pragma once

#include <string>
#include <vector>

#include "sdk/analytics/Parameter.h"

namespace sdk::analytics {

// Events and user properties. Main thread only. On the desktop each call appends one line to the
// data folder's events file; a file that cannot be written is reported once and the game goes on.
class Analytics {
public:
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void SetUserId(const std::string& id);
};

}  // namespace sdk::analytics
