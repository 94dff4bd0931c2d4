/*
 * Passes the game's events, user properties and remote-configuration requests to the analytics
 * service once its dependency check has succeeded. Init starts that check, whose answer arrives on
 * a worker thread and is stored in the shared StartState; the main thread reads it through two
 * atomic flags. Events go through Send, where ConvertParams picks the service's value type from
 * the runtime type of each parameter. FetchDataAsync links its four steps as nested continuations
 * that share one callback, so a fault in one step ends the chain there.
 */
#include "services/analytics/AnalyticsManager.h"

#include <cstdint>
#include <map>
#include <optional>
#include <typeinfo>

#include "engine/core/Debug.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/CrashReporter.h"
#include "sdk/analytics/RemoteConfig.h"

namespace Dastrel::Libs {

namespace {

using sdk::analytics::ConfigValue;
using sdk::analytics::Parameter;
using sdk::analytics::RemoteConfig;
using sdk::analytics::StepResult;

// The stored type must match exactly, since std::any converts nothing: a uint32_t or a const char*
// falls through to nullopt, and ConvertParams then drops the entry.
std::optional<Parameter::Value> ParameterValueOf(const std::any& value) {
    const std::type_info& type = value.type();
    if (type == typeid(int32_t)) return Parameter::Value(static_cast<int64_t>(std::any_cast<int32_t>(value)));
    if (type == typeid(int64_t)) return Parameter::Value(std::any_cast<int64_t>(value));
    if (type == typeid(float)) return Parameter::Value(static_cast<double>(std::any_cast<float>(value)));
    if (type == typeid(double)) return Parameter::Value(std::any_cast<double>(value));
    // Casting to a const reference reads the text in place; casting to std::string would make an
    // extra copy first.
    if (type == typeid(std::string)) return Parameter::Value(std::any_cast<const std::string&>(value));
    if (type == typeid(bool))
        return Parameter::Value(std::string(std::any_cast<bool>(value) ? "True" : "False"));
    return std::nullopt;
}

bool IsEmpty(const std::any& value) {
    if (!value.has_value()) return true;
    // The pointer form of any_cast gives null for another type instead of throwing, so a 0 or a
    // false counts as a value and not as empty.
    const std::string* text = std::any_cast<std::string>(&value);
    return text && text->empty();
}

// Differs from ConvertParams in three ways: booleans stay booleans, an empty text is kept as a
// default, and an unsupported type is logged. When a key occurs twice, the later supported value
// overwrites the earlier one, as with {"speed", 1} followed by {"speed", 2.5f}, which leaves the
// double 2.5.
std::map<std::string, ConfigValue> ConfigDefaults(const AnalyticParams& defaults) {
    std::map<std::string, ConfigValue> converted;
    for (const auto& [key, value] : defaults) {
        if (key.empty() || !value.has_value()) continue;
        const std::type_info& type = value.type();
        if (type == typeid(bool))
            converted[key] = ConfigValue(std::any_cast<bool>(value));
        else if (type == typeid(int32_t))
            converted[key] = ConfigValue(static_cast<int64_t>(std::any_cast<int32_t>(value)));
        else if (type == typeid(int64_t))
            converted[key] = ConfigValue(std::any_cast<int64_t>(value));
        else if (type == typeid(float))
            converted[key] = ConfigValue(static_cast<double>(std::any_cast<float>(value)));
        else if (type == typeid(double))
            converted[key] = ConfigValue(std::any_cast<double>(value));
        else if (type == typeid(std::string))
            converted[key] = ConfigValue(std::any_cast<const std::string&>(value));
        else
            engine::Debug::LogError("AnalyticsManager: the default \"" + key +
                                    "\" is of a type the remote configuration cannot hold; left out");
    }
    return converted;
}

// One step of the chain: on a fault, the step's line and callback(false); otherwise the next step.
using Callback = std::shared_ptr<std::function<void(bool)>>;

// The callback may be empty, and calling an empty std::function throws, hence the test. The shared
// pointer itself must not be null.
void Finish(const Callback& callback, bool success) {
    if (*callback) (*callback)(success);
}

// `prefix` is kept as a bare pointer until the task answers, so it must outlive the task; the
// callers pass string literals.
void After(engine::Task<StepResult> task, const char* prefix, Callback callback, std::function<void()> next) {
    task.OnCompleted(
        [prefix, callback = std::move(callback), next = std::move(next)](const StepResult& result) {
            // Returning here without calling `next` is what stops the chain, so Finish cannot run
            // a second time from a later step.
            if (result.faulted) {
                engine::Debug::LogError(prefix + result.error);
                Finish(callback, false);
                return;
            }
            next();
        });
}

}  // namespace

void AnalyticsManager::Init() {
    if (_initStarted) return;  // one check per client
    _initStarted = true;
    std::shared_ptr<StartState> state = _start;
    sdk::analytics::App::CheckAndFixDependenciesAsync([state](sdk::analytics::EDependencyStatus status) {
        // On the worker thread: only the flags, the application object and the crash switch.
        if (status == sdk::analytics::EDependencyStatus::Available) {
            state->app = sdk::analytics::App::DefaultInstance();
            // Stored with release after `app` is written: a thread that reads true through the
            // acquire load in IsInitialized also sees the finished pointer.
            state->isInitialized.store(true, std::memory_order_release);
            sdk::analytics::CrashReporter::SetReportUncaughtExceptionsAsFatal(true);
        }
        // Relaxed is enough, because the release store to `finished` below publishes it, and
        // Update reads the status only after IsStartFinished has returned true.
        state->status.store(status, std::memory_order_relaxed);
        // Must stay last. If `finished` were set before `isInitialized`, Update could see an
        // answered check without the initialised flag and report a failure that did not happen.
        state->finished.store(true, std::memory_order_release);
    });
}

void AnalyticsManager::Update() {
    // Finished but not initialised is the failure state. `finished` is read first, so the
    // initialised flag is already settled when it is looked at; _failureReported keeps the line
    // from being logged again on later updates.
    if (_failureReported || !IsStartFinished() || IsInitialized()) return;
    _failureReported = true;
    engine::Debug::LogError(
        std::string("AnalyticsManager: could not resolve the analytics dependencies: ") +
        sdk::analytics::DependencyStatusName(_start->status.load(std::memory_order_relaxed)) +
        "; analytics stay off this run");
}

void AnalyticsManager::FetchDataAsync(const AnalyticParams& defaults, std::function<void(bool)> callback,
                                      uint64_t MinimumFetchInterval) {
    if (!IsInitialized()) return;
    // The nested lambdas hold copies of this pointer and not of `this`, so the callback lives
    // until the last pending step lets go of it, whatever happens to the component.
    Callback shared = std::make_shared<std::function<void(bool)>>(std::move(callback));
    After(RemoteConfig::SetDefaultsAsync(ConfigDefaults(defaults)), "Error setting defaults: ", shared,
          [shared, MinimumFetchInterval] {
              sdk::analytics::ConfigSettings settings;
              settings.fetchTimeoutInMilliseconds = 0;
              settings.minimumFetchIntervalInMilliseconds = MinimumFetchInterval;
              // The fetch is started from the continuation, so it cannot begin before the settings
              // have been accepted.
              After(
                  RemoteConfig::SetConfigSettingsAsync(settings), "Error setting config settings: ", shared,
                  [shared] {
                      After(RemoteConfig::FetchAsync(0), "Error fetching config values: ", shared, [shared] {
                          After(RemoteConfig::ActivateAsync(), "Error activating config values: ", shared,
                                [shared] { Finish(shared, true); });
                      });
                  });
          });
}

ConfigValue AnalyticsManager::GetRemoteValue(const std::string& key) const {
    return RemoteConfig::GetValue(key);
}

// For {"source", no value}, {"level", "3"} and {"value", int64 50} the result holds "level" as the
// text "3", then "value" as 50. Repeated names are all kept, and an unsupported type disappears
// without a log line.
std::vector<Parameter> AnalyticsManager::ConvertParams(const AnalyticParams& params) {
    std::vector<Parameter> converted;
    converted.reserve(params.size());
    for (const auto& [key, value] : params) {
        if (key.empty() || IsEmpty(value)) continue;
        if (std::optional<Parameter::Value> v = ParameterValueOf(value))
            converted.push_back({key, std::move(*v)});
    }
    return converted;
}

// Null `params` sends the event by name alone. The flag is tested before the conversion, so a
// dropped event costs no conversion work.
void AnalyticsManager::Send(const std::string& eventName, const AnalyticParams* params) {
    if (!IsInitialized()) return;
    sdk::analytics::Analytics::LogEvent(eventName,
                                        params ? ConvertParams(*params) : std::vector<Parameter>{});
}

// GetParams is called inside the try because derived records build strings and lists there. An
// event whose parameters are all empty is still sent, with its name.
void AnalyticsManager::LogEventIgnoreAllNull(const AnalyticEventBase& analyticEvent) {
    try {
        const AnalyticParams params = analyticEvent.GetParams();
        Send(analyticEvent.EventName(), &params);
    } catch (...) {
        // An event is never worth a failure of the game.
    }
}

void AnalyticsManager::LogEvent(const std::string& eventName, const AnalyticParams* paramaters) {
    try {
        Send(eventName, paramaters);
    } catch (...) {
    }
}

// Nothing is queued: a property set before the check has succeeded is lost, and the caller has to
// set it again.
void AnalyticsManager::SetAnalyticsUserProperties(const std::string& userkey, const std::string& uservalue) {
    if (IsInitialized()) sdk::analytics::Analytics::SetUserProperty(userkey, uservalue);
}

void AnalyticsManager::SetAnalyticsUserID(const std::string& userID) {
    if (IsInitialized()) sdk::analytics::Analytics::SetUserId(userID);
}

}  // namespace Dastrel::Libs
