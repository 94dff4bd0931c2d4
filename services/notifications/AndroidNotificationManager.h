#pragma once

#include "services/notifications/IOsNotificationManager.h"

namespace Dastrel::Libs::OsNotification {

// The back-end over the system's local notification service (sdk::LocalNotifications): one channel,
// everything posted on it with the app's two notification icons. It stays not ready, and does
// nothing, when the channel cannot be registered.
class AndroidNotificationManager final : public IOsNotificationManager {
public:
    static constexpr const char* ChannelId = "game_channel0";
    static constexpr const char* CHANNEL_NAME = "Default Game Channel";
    static constexpr const char* CHANNEL_DESCRIPTION = "Generic notifications";
    static constexpr const char* SMALL_ICON = "icon_0";
    static constexpr const char* LARGE_ICON = "icon_1";

    // Completes before it returns.
    engine::Task<bool> Init() override;
    bool IsReady() const override { return isReady; }
    void ScheduleNotification(const NotificationData& data) override;
    void CancelAllScheduleNotification() override;
    void CancelAllDisplayNotification() override;

    bool isReady = false;
};

}  // namespace Dastrel::Libs::OsNotification
