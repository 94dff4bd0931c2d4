#pragma once

#include "engine/core/Routine.h"
#include "services/notifications/NotificationData.h"

namespace Dastrel::Libs::OsNotification {

// The system's notification service as the scheduler uses it.
class IOsNotificationManager {
public:
    virtual ~IOsNotificationManager() = default;
    // True once the back-end can post; false when it failed to start.
    virtual engine::Task<bool> Init() = 0;
    virtual bool IsReady() const = 0;
    virtual void ScheduleNotification(const NotificationData& data) = 0;
    virtual void CancelAllScheduleNotification() = 0;
    virtual void CancelAllDisplayNotification() = 0;
};

}  // namespace Dastrel::Libs::OsNotification
