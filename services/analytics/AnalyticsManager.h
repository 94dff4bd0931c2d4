#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Singleton/SingletonMono.h"
#include "sdk/analytics/App.h"
#include "sdk/analytics/ConfigValue.h"
#include "sdk/analytics/Parameter.h"
#include "services/analytics/AnalyticEventBase.h"

namespace Dastrel::Libs {

// The client of the analytics, remote-configuration and crash-reporting service. It starts the service
// (the dependency check answers on a worker thread), runs the remote-configuration chain with one
// result callback, sends events built from event records and sets user properties. Until the check
// has succeeded, and for the whole run when it fails, events and properties are dropped and the chain
// does nothing.
class AnalyticsManager : public Oxbrace::SingletonMono<AnalyticsManager> {
public:
    // Starts the dependency check and returns at once; later calls change nothing.
    void Init();
    bool IsInitialized() const { return _start->isInitialized.load(std::memory_order_acquire); }
    // The check has answered, whatever it found.
    bool IsStartFinished() const { return _start->finished.load(std::memory_order_acquire); }

    // Defaults, settings (fetch time-out 0 and this minimum interval), fetch and activate, each step on
    // the main thread once the one before has answered. `callback` is called once: false as soon as a
    // step faults, true after the activation. Never called while the client is not initialised.
    void FetchDataAsync(const AnalyticParams& defaults, std::function<void(bool)> callback,
                        uint64_t MinimumFetchInterval);
    // The activated remote value, else its default.
    sdk::analytics::ConfigValue GetRemoteValue(const std::string& key) const;

    // Both never throw.
    void LogEventIgnoreAllNull(const AnalyticEventBase& analyticEvent);
    void LogEvent(const std::string& eventName, const AnalyticParams* paramaters);

    void SetAnalyticsUserProperties(const std::string& userkey, const std::string& uservalue);
    void SetAnalyticsUserID(const std::string& userID);

    // The parameters the service can carry, in order: entries without a name or a value are left out,
    // 32-bit integers widen to 64 bits, floats to doubles, booleans become "True" or "False", and every
    // other type (enumerations included) is dropped.
    static std::vector<sdk::analytics::Parameter> ConvertParams(const AnalyticParams& params);

protected:
    // Reports a failed check from the main thread.
    void Update() override;

private:
    // Written by the check's continuation on the worker thread, read on the main thread; shared so that
    // a continuation arriving after this component is gone writes into live memory.
    struct StartState {
        std::atomic<bool> isInitialized{false};
        std::atomic<bool> finished{false};
        std::atomic<sdk::analytics::EDependencyStatus> status{sdk::analytics::EDependencyStatus::Available};
        std::shared_ptr<const sdk::analytics::App> app;  // set before isInitialized
    };

    void Send(const std::string& eventName, const AnalyticParams* params);

    std::shared_ptr<StartState> _start = std::make_shared<StartState>();
    bool _initStarted = false;
    bool _failureReported = false;
};

}  // namespace Dastrel::Libs
