/*
 * Hands the dependency check to the driver and builds the default application from DEFAULT_NAME
 * and the device's app identifier.
 */
#include "sdk/analytics/App.h"

#include "engine/platform/Device.h"
#include "sdk/analytics/AnalyticsDriver.h"

namespace sdk::analytics {

void App::CheckAndFixDependenciesAsync(std::function<void(EDependencyStatus)> continuation) {
    AnalyticsDriver::Get().CheckDependencies(std::move(continuation));
}

std::shared_ptr<const App> App::DefaultInstance() {
    // A function-local static is initialised once even when threads race, and later calls share
    // that object.
    static const std::shared_ptr<const App> app =
        std::make_shared<const App>(DEFAULT_NAME, engine::Device::AppIdentifier());
    return app;
}

}  // namespace sdk::analytics
