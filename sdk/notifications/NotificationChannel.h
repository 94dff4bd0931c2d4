#pragma once

#include <string>

#include "sdk/notifications/EImportance.h"

namespace sdk {

// A channel the system groups the app's notifications under; the player can silence each one.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    EImportance importance = EImportance::Default;
};

}  // namespace sdk
