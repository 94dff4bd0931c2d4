#pragma once

#include <string>

namespace Dastrel::Libs::OsNotification {

// A reminder posted every day at one hour.
struct SupportData {
    int time = 0;  // hour of the day, 0 to 23
    std::string title;
    std::string body;
    bool isCondition = false;  // may it be posted today
};

}  // namespace Dastrel::Libs::OsNotification
