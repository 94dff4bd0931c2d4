#pragma once

#include <string>

#include "engine/time/DateTime.h"

namespace Dastrel::Libs::OsNotification {

// One reminder to post, at a local date and time.
struct NotificationData {
    std::string Title;
    std::string Body;
    engine::DateTime FireTime;
};

}  // namespace Dastrel::Libs::OsNotification
