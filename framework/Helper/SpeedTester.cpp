/*
 * Times named stretches of code by storing a steady-clock start point under each id in one static
 * map, which the matching end call reads and erases.
 */
#include "framework/Helper/SpeedTester.h"

namespace Oxbrace {

void SpeedTester::StartTest(const std::string& testID) {
    _speedTestDict[testID] = SpeedTestItem{testID, std::chrono::steady_clock::now()};
}

double SpeedTester::EndTest(const std::string& testID) {
    auto it = _speedTestDict.find(testID);
    if (it == _speedTestDict.end()) return -1;
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - it->second.timer)
                    .count();
    _speedTestDict.erase(it);
    return ms;
}

}  // namespace Oxbrace
