#pragma once

#include "sdk/notifications/EPermissionStatus.h"

namespace sdk {

// How the local notification service behaves in a test: where the permission stands and whether the
// system refuses to register channels.
struct NotificationTestMode {
    EPermissionStatus permission = EPermissionStatus::NotRequested;
    // What the permission request leaves behind (the player's answer).
    EPermissionStatus answer = EPermissionStatus::Granted;
    bool failChannelRegistration = false;
};

}  // namespace sdk
