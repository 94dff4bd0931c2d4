/*
 * Keeps one set of reminders scheduled for the time the player is away. Start creates the back-end
 * and clears old notifications; after that, a pause or quit schedules a set and a resume cancels
 * it. CanPost guards these callbacks, so they do nothing until the back-end is ready and a
 * Delegate is assigned. _setPending links them: it tells whether a scheduled set still stands,
 * which stops a repeated leave from doubling it. The consent status is separate saved state and
 * does not decide whether reminders are scheduled.
 */
#include "services/notifications/InternalOsNotification.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "framework/Extensions/DateTimeExtension.h"
#include "framework/Extensions/ListExtensions.h"
#include "framework/Helper/TimeUtils.h"
#include "framework/Save/SaveLoadReport.h"
#include "framework/Save/SaveManager.h"
#include "sdk/notifications/LocalNotifications.h"
#include "services/notifications/AndroidNotificationManager.h"

namespace Dastrel::Libs::OsNotification {

namespace {
bool IsWeekend(const engine::DateTime& day) {
    const engine::EDayOfWeek weekday = day.DayOfWeek();
    return weekday == engine::EDayOfWeek::Saturday || weekday == engine::EDayOfWeek::Sunday;
}
}  // namespace

void InternalOsNotification::Start() {
    StartCoroutine(CRStart());
}

engine::Routine InternalOsNotification::CRStart() {
    notificationManager = std::make_unique<AndroidNotificationManager>();
    co_await notificationManager->Init();
    // Whatever an earlier run left pending would repeat the new run's reminders.
    notificationManager->CancelAllScheduleNotification();
    notificationManager->CancelAllDisplayNotification();
}

// An unchanged status returns early, so repeated calls cost no write.
void InternalOsNotification::SetConsentStatus(NotificationStatus status) {
    if (_saveData.ConsentStatus == status) return;
    _saveData.ConsentStatus = status;
    MarkChanged();
    Oxbrace::SaveManager::I()->Save(true);
}

// If the system has already been asked, this returns before touching the saved status, which can
// then still be Unknown.
void InternalOsNotification::RequestPermission() {
    if (sdk::LocalNotifications::GetPermissionStatus() != sdk::EPermissionStatus::NotRequested) return;
    sdk::LocalNotifications::RequestPermission();
    // Whatever the player answers: the game asks once per profile.
    SetConsentStatus(NotificationStatus::REQUESTED);
}

engine::Routine InternalOsNotification::RequestAuthorization() {
    co_await engine::NextFrame();
}

// The pointers are tested first because callbacks can arrive before Start has created the back-end
// or the game has set Delegate.
bool InternalOsNotification::CanPost() const {
    return notificationManager && Delegate && notificationManager->IsReady();
}

void InternalOsNotification::OnApplicationPause(bool paused) {
    if (!CanPost()) return;
    if (paused)
        ScheduleAll();
    else
        CancelAll();
}

// When a pause came just before the quit, its set is still pending and is kept as it is.
void InternalOsNotification::OnApplicationQuit() {
    if (CanPost() && !_setPending) ScheduleAll();
}

void InternalOsNotification::ScheduleAll() {
    // The desktop service keeps the schedule in a file: the whole set is one write of it.
    sdk::LocalNotifications::Batch batch;
    // A second leave without a return in between replaces the set instead of doubling it.
    if (_setPending) notificationManager->CancelAllScheduleNotification();
    // Read once, so that both kinds of reminder count their days from the same moment.
    const engine::DateTime now = Oxbrace::TimeUtils::GetCurrentTime(false);
    ScheduleNormalNotifications(now);
    ScheduleSupportNotifications(now);
    _setPending = true;
}

void InternalOsNotification::CancelAll() {
    sdk::LocalNotifications::Batch batch;
    notificationManager->CancelAllScheduleNotification();
    notificationManager->CancelAllDisplayNotification();
    _setPending = false;
}

void InternalOsNotification::Schedule(const std::string& title, const std::string& body,
                                      const engine::DateTime& day, int hour) {
    notificationManager->ScheduleNotification({title, body, Oxbrace::ChangeTime(day, hour)});
}

// Delegate is asked again for each day, so texts may differ between days; an empty answer ends the
// loop but keeps what is already scheduled. Leaving on a Friday, offsets 1 and 2 fall on the
// weekend and take the weekend texts, while offset 4 is a Tuesday and draws from the pools.
void InternalOsNotification::ScheduleNormalNotifications(const engine::DateTime& now) {
    for (int days : NORMAL_NOTIFICATION_DAYS) {
        std::optional<NormalDataNotification> data = Delegate->GetNormalDataNotification();
        if (!data) return;
        const engine::DateTime target = now.AddDays(days);
        const int hour = Oxbrace::RandomItem(NORMAL_NOTIFICATION_TIMES);
        const bool weekend = IsWeekend(target);
        // RandomItem needs something to draw from, so an empty pool skips this day only.
        if (!weekend && (data->normalDaysTitle.empty() || data->normalDaysBody.empty())) {
            engine::Debug::LogError("InternalOsNotification: no weekday title or body for the reminder of " +
                                    target.Date().ToString() + "; it is left out");
            continue;
        }
        // Title and body are drawn independently, so any title can meet any body.
        const std::string title = weekend ? data->weekendTitle : Oxbrace::RandomItem(data->normalDaysTitle);
        const std::string body = weekend ? data->weekendBody : Oxbrace::RandomItem(data->normalDaysBody);
        Schedule(title, body, target, hour);
    }
}

void InternalOsNotification::ScheduleSupportNotifications(const engine::DateTime& now) {
    std::optional<SupportDataNotification> support = Delegate->GetSupportDataNotification();
    if (!support || !support->data) return;
    // Hours are checked once up front, so a bad entry is logged once and not again for each day.
    std::vector<SupportData> entries;
    for (const SupportData& entry : *support->data) {
        if (entry.time < 0 || entry.time > 23) {
            engine::Debug::LogError("InternalOsNotification: the reminder \"" + entry.title +
                                    "\" has the hour " + std::to_string(entry.time) +
                                    ", outside 0 to 23; it is left out");
            continue;
        }
        entries.push_back(entry);
    }
    // isCondition matters for today only, and the hour must still lie ahead: at 14:30 an entry for
    // 15 is posted, one for 14 is not. The later days take every valid entry.
    for (const SupportData& entry : entries)
        if (entry.isCondition && now.Hour() < entry.time) Schedule(entry.title, entry.body, now, entry.time);
    for (int day = 1; day <= SUPPORT_NOTIFICATION_DAYS; ++day)
        for (const SupportData& entry : entries)
            Schedule(entry.title, entry.body, now.AddDays(day), entry.time);
}

void InternalOsNotification::OnSetData(bool) {
    // Goes through int because a number read from a save may match no enumerator.
    int status = static_cast<int>(_saveData.ConsentStatus);
    if (Oxbrace::SaveLoadReport::Clamp(SAVE_KEY, "ConsentStatus", status,
                                       static_cast<int>(NotificationStatus::Unknown),
                                       static_cast<int>(NotificationStatus::REQUESTED))) {
        _saveData.ConsentStatus = static_cast<NotificationStatus>(status);
        MarkChanged();
    }
}

}  // namespace Dastrel::Libs::OsNotification
