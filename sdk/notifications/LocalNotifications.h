#pragma once

#include <string>
#include <vector>

#include "sdk/notifications/EPermissionStatus.h"
#include "sdk/notifications/LocalNotification.h"
#include "sdk/notifications/NotificationChannel.h"
#include "sdk/notifications/NotificationTestMode.h"

namespace sdk {

// The local notification service of the system: channels, scheduled notifications, the permission
// to post. Main thread only.
//
// On the desktop nothing pops up: the permission is granted as soon as it is asked for, and the
// whole current schedule is kept in the data folder's notifications.json, rewritten on every change
// (cancelling everything leaves it empty) or once at the end of a batch of changes, so that what the
// game scheduled can be read back. A schedule left by an earlier run is read from that file on first use.
class LocalNotifications {
public:
    static constexpr const char* FILE_NAME = "notifications.json";

    // While one lives, changes to the schedule are kept in memory; when the outermost one ends the file
    // is written once, if anything changed. A month of reminders scheduled on leaving the game is then
    // one write, not one per reminder.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // Throws std::invalid_argument for a channel without an id, and std::runtime_error when the
    // system refuses the channel. Registering an id again updates its name and description.
    static void RegisterChannel(const NotificationChannel& channel);
    static bool HasChannel(const std::string& channelId);
    // The id of the new notification; -1, with an error logged, when the channel is not registered.
    static int SendNotification(const LocalNotification& notification, const std::string& channelId);
    static void CancelAllScheduledNotifications();
    static void CancelAllDisplayedNotifications();

    static EPermissionStatus GetPermissionStatus();
    // Asks the player; the answer arrives at once on the desktop.
    static void RequestPermission();

    // What is scheduled now, in the order sent.
    static const std::vector<ScheduledNotification>& Scheduled();
    static std::string ScheduleFilePath();
    // The file's text for a schedule, and back; a text that is not a schedule throws
    // std::runtime_error saying what is wrong and where.
    static std::string ToJson(const std::vector<ScheduledNotification>& schedule);
    static std::vector<ScheduledNotification> FromJson(const std::string& text);

    // --- test mode: a fresh service that starts from an empty schedule, whatever the file holds
    static void BeginTestMode(const NotificationTestMode& mode);
    static void EndTestMode();
    static int PermissionRequests();
    static int CancelScheduledCalls();
    static int CancelDisplayedCalls();
    // How many times this run has written the schedule file.
    static int ScheduleFileWrites();
};

}  // namespace sdk
