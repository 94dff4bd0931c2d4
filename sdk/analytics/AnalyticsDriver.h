#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/json/Json.h"
#include "sdk/analytics/ConfigSettings.h"
#include "sdk/analytics/ConfigValue.h"
#include "sdk/analytics/EDependencyStatus.h"
#include "sdk/analytics/Parameter.h"
#include "sdk/analytics/RecordedCall.h"
#include "sdk/analytics/StepResult.h"
#include "sdk/analytics/TestScript.h"

namespace sdk::analytics {

// The service's state in one world, on an object of its own that survives scene loads. App, Analytics,
// RemoteConfig and AnalyticsTestMode are its public faces.
//
// On the desktop the events, user properties and the user id go to a JSON-lines file in the data
// folder (EVENTS_FILE), one appended line each; the remote configuration answers with its defaults,
// overridden by the data folder's REMOTE_CONFIG_FILE when there is one.
class AnalyticsDriver : public engine::Component {
public:
    static constexpr const char* EVENTS_FILE = "analytics.jsonl";
    static constexpr const char* REMOTE_CONFIG_FILE = "remote_config.json";

    // The current world's, made on first use.
    static AnalyticsDriver& Get();
    ~AnalyticsDriver() override;

    void UseTestMode(const TestScript& script);
    bool InTestMode() const { return _testMode; }

    // Runs the check on a worker thread and calls `continuation` there with what it found.
    void CheckDependencies(std::function<void(EDependencyStatus)> continuation);
    // Waits for a running check (and its continuation) to end.
    void JoinWorker();

    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetUserId(const std::string& id);

    engine::Task<StepResult> SetDefaults(std::map<std::string, ConfigValue> defaults);
    engine::Task<StepResult> SetSettings(const ConfigSettings& settings);
    engine::Task<StepResult> Fetch(uint64_t maxCacheAgeMilliseconds);
    engine::Task<StepResult> Activate();
    ConfigValue GetValue(const std::string& key) const;
    const ConfigSettings& Settings() const { return _settings; }

    const std::vector<RecordedCall>& Calls() const { return _calls; }
    void ClearCalls() { _calls.clear(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Queued {
        int64_t afterFrame = 0;
        std::function<void()> fire;
    };

    // Answered on a later frame, on the main thread.
    engine::Task<StepResult> Answer(ERemoteConfigStep step, std::function<StepResult()> work);
    StepResult ReadOverrideFile();
    void Write(engine::json::Json line);
    std::string DataFile(const char* name) const;

    bool _testMode = false;
    TestScript _script;
    std::thread _worker;
    std::vector<Queued> _queue;
    std::vector<RecordedCall> _calls;

    std::ofstream _eventsOut;
    bool _eventsOpened = false;
    bool _writeFailureReported = false;

    std::map<std::string, ConfigValue> _defaults;
    std::map<std::string, ConfigValue> _fetched;
    std::map<std::string, ConfigValue> _active;
    ConfigSettings _settings;
    std::optional<double> _lastFetchAt;  // real seconds
};

}  // namespace sdk::analytics
