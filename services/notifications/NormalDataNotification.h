#pragma once

#include <string>
#include <vector>

namespace Dastrel::Libs::OsNotification {

// The texts of the everyday reminders: one pair for weekends, pools to draw from on other days.
struct NormalDataNotification {
    std::string weekendTitle;
    std::string weekendBody;
    std::vector<std::string> normalDaysTitle;
    std::vector<std::string> normalDaysBody;
};

}  // namespace Dastrel::Libs::OsNotification
