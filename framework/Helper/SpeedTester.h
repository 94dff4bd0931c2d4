#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

namespace Oxbrace {

// Stopwatches by name for ad-hoc timing while developing.
class SpeedTester {
public:
    struct SpeedTestItem {
        std::string testID;
        std::chrono::steady_clock::time_point timer;
    };

    // Replaces a running test of the same id.
    static void StartTest(const std::string& testID);
    // Elapsed milliseconds, and the test is forgotten; -1 when no such test runs.
    static double EndTest(const std::string& testID);

private:
    static inline std::unordered_map<std::string, SpeedTestItem> _speedTestDict;
};

}  // namespace Oxbrace
