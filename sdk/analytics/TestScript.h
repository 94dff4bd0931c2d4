#pragma once

#include <map>
#include <string>

#include "sdk/analytics/EDependencyStatus.h"
#include "sdk/analytics/ERemoteConfigStep.h"

namespace sdk::analytics {

// How the service answers in test mode. Calls are kept in memory (AnalyticsTestMode::Calls) and the
// events file is written only when asked.
struct TestScript {
    EDependencyStatus dependencyStatus = EDependencyStatus::Available;
    std::map<ERemoteConfigStep, std::string> faults;  // a step listed here faults with that text
    bool writeEventsFile = false;
};

}  // namespace sdk::analytics
