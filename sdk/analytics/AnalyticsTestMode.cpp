/*
 * Forwards the test controls to the object that AnalyticsDriver::Get() returns, so the script, the
 * worker and the recorded calls belong to the driver and none is kept here.
 */
#include "sdk/analytics/AnalyticsTestMode.h"

#include "sdk/analytics/AnalyticsDriver.h"

namespace sdk::analytics {

void AnalyticsTestMode::Begin(const TestScript& script) {
    AnalyticsDriver::Get().UseTestMode(script);
}
void AnalyticsTestMode::WaitForDependencyCheck() {
    AnalyticsDriver::Get().JoinWorker();
}
const std::vector<RecordedCall>& AnalyticsTestMode::Calls() {
    return AnalyticsDriver::Get().Calls();
}
void AnalyticsTestMode::ClearCalls() {
    AnalyticsDriver::Get().ClearCalls();
}

}  // namespace sdk::analytics
