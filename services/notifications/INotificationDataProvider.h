#pragma once

#include <optional>

#include "services/notifications/NormalDataNotification.h"
#include "services/notifications/SupportDataNotification.h"

namespace Dastrel::Libs::OsNotification {

// What the game wants posted; asked each time the app goes to the background.
class INotificationDataProvider {
public:
    virtual ~INotificationDataProvider() = default;
    virtual std::optional<NormalDataNotification> GetNormalDataNotification() = 0;
    virtual std::optional<SupportDataNotification> GetSupportDataNotification() = 0;
};

}  // namespace Dastrel::Libs::OsNotification
