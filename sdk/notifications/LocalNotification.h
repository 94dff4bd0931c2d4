#pragma once

#include <string>

#include "engine/time/DateTime.h"

namespace sdk {

// One notification handed to the system, to be posted at its local fire time.
struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    engine::DateTime fireTime;
};

// A notification the system holds, with the id it gave it and the channel it was sent on.
struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    LocalNotification notification;
};

}  // namespace sdk
