/*
 * Passes each remote-configuration call straight to the driver and keeps no state of its own, so
 * defaults, settings and activated values are shared by all callers. The four steps return a Task
 * that ends in a StepResult, while GetValue and Settings return their answer directly.
 */
#include "sdk/analytics/RemoteConfig.h"

#include "sdk/analytics/AnalyticsDriver.h"

namespace sdk::analytics {

engine::Task<StepResult> RemoteConfig::SetDefaultsAsync(std::map<std::string, ConfigValue> defaults) {
    return AnalyticsDriver::Get().SetDefaults(std::move(defaults));
}
engine::Task<StepResult> RemoteConfig::SetConfigSettingsAsync(const ConfigSettings& settings) {
    return AnalyticsDriver::Get().SetSettings(settings);
}
engine::Task<StepResult> RemoteConfig::FetchAsync(uint64_t maxCacheAgeMilliseconds) {
    return AnalyticsDriver::Get().Fetch(maxCacheAgeMilliseconds);
}
engine::Task<StepResult> RemoteConfig::ActivateAsync() {
    return AnalyticsDriver::Get().Activate();
}
ConfigValue RemoteConfig::GetValue(const std::string& key) {
    return AnalyticsDriver::Get().GetValue(key);
}
ConfigSettings RemoteConfig::Settings() {
    return AnalyticsDriver::Get().Settings();
}

}  // namespace sdk::analytics
