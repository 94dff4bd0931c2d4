#pragma once

#include <vector>

#include "sdk/analytics/RecordedCall.h"
#include "sdk/analytics/TestScript.h"

namespace sdk::analytics {

// Test controls of the service in the current world.
class AnalyticsTestMode {
public:
    // A fresh service answering as scripted; what it receives is kept in memory.
    static void Begin(const TestScript& script = {});
    // Waits until a running dependency check has called its continuation.
    static void WaitForDependencyCheck();
    static const std::vector<RecordedCall>& Calls();
    static void ClearCalls();
};

}  // namespace sdk::analytics
