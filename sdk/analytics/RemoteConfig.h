#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Routine.h"
#include "sdk/analytics/ConfigSettings.h"
#include "sdk/analytics/ConfigValue.h"
#include "sdk/analytics/StepResult.h"

namespace sdk::analytics {

// Remote configuration: defaults, settings, fetch, activate. Each step answers on the main thread on a
// later frame. On the desktop a fetch reads the data folder's remote_config.json (an object of keys and
// texts, numbers or true/false) when there is one; activated values go before the defaults.
class RemoteConfig {
public:
    static engine::Task<StepResult> SetDefaultsAsync(std::map<std::string, ConfigValue> defaults);
    static engine::Task<StepResult> SetConfigSettingsAsync(const ConfigSettings& settings);
    static engine::Task<StepResult> FetchAsync(uint64_t maxCacheAgeMilliseconds);
    static engine::Task<StepResult> ActivateAsync();
    // The activated value, else the default, else an empty value.
    static ConfigValue GetValue(const std::string& key);
    static ConfigSettings Settings();
};

}  // namespace sdk::analytics
