/*
 * Forwards each static call to the driver of the current world, which Get makes on first use, so
 * callers need no set-up step.
 */
#include "sdk/analytics/Analytics.h"

#include "sdk/analytics/AnalyticsDriver.h"

namespace sdk::analytics {

void Analytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    AnalyticsDriver::Get().LogEvent(name, parameters);
}
void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    AnalyticsDriver::Get().SetUserProperty(name, value);
}
void Analytics::SetUserId(const std::string& id) {
    AnalyticsDriver::Get().SetUserId(id);
}

}  // namespace sdk::analytics
