#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/analytics/EDependencyStatus.h"

namespace sdk::analytics {

// The service's application object: who the events are counted for.
class App {
public:
    static constexpr const char* DEFAULT_NAME = "[DEFAULT]";

    // Checks on a worker thread that the service can run here and calls `continuation` there, never on
    // the main thread. It has answered by the end of the next frame. Only one check runs at a time; a new
    // one waits for the one before.
    static void CheckAndFixDependenciesAsync(std::function<void(EDependencyStatus)> continuation);

    // The default application; made on first use, safe from any thread.
    static std::shared_ptr<const App> DefaultInstance();

    const std::string& Name() const { return _name; }
    const std::string& AppId() const { return _appId; }

    App(std::string name, std::string appId) : _name(std::move(name)), _appId(std::move(appId)) {}

private:
    std::string _name;
    std::string _appId;
};

}  // namespace sdk::analytics
