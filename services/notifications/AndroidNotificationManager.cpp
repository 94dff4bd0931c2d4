/*
 * Posts and cancels local notifications on a single channel. Init must register that channel
 * first; until it has, the other calls return without doing anything.
 */
#include "services/notifications/AndroidNotificationManager.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "sdk/notifications/LocalNotifications.h"

namespace Dastrel::Libs::OsNotification {

engine::Task<bool> AndroidNotificationManager::Init() {
    try {
        sdk::LocalNotifications::RegisterChannel(
            {ChannelId, CHANNEL_NAME, CHANNEL_DESCRIPTION, sdk::EImportance::Default});
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("AndroidNotificationManager: ") + e.what() +
                                "; no notifications this run");
        // The failure comes back as a completed task holding false, so a caller awaiting Init
        // carries on instead of having to catch an exception.
        return engine::Task<bool>::FromResult(false);
    }
    // Set only once the channel is registered, because ScheduleNotification posts to it by its id.
    isReady = true;
    return engine::Task<bool>::FromResult(true);
}

void AndroidNotificationManager::ScheduleNotification(const NotificationData& data) {
    if (!isReady) return;
    sdk::LocalNotifications::SendNotification({data.Title, data.Body, SMALL_ICON, LARGE_ICON, data.FireTime},
                                              ChannelId);
}

void AndroidNotificationManager::CancelAllScheduleNotification() {
    if (isReady) sdk::LocalNotifications::CancelAllScheduledNotifications();
}

void AndroidNotificationManager::CancelAllDisplayNotification() {
    if (isReady) sdk::LocalNotifications::CancelAllDisplayedNotifications();
}

}  // namespace Dastrel::Libs::OsNotification
