#pragma once

namespace Dastrel::Libs::OsNotification {

// Saved as its number.
enum class NotificationStatus { Unknown = 0, REQUESTED = 1 };

}  // namespace Dastrel::Libs::OsNotification
