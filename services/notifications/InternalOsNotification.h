#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/time/DateTime.h"
#include "framework/Save/SaveRecord.h"
#include "framework/Singleton/SingletonMono.h"
#include "services/notifications/INotificationDataProvider.h"
#include "services/notifications/IOsNotificationManager.h"
#include "services/notifications/NotificationStatus.h"

namespace Dastrel::Libs::OsNotification {

// Posts the game's reminders while it is away: when the app goes to the background it schedules the
// provider's reminders, and when it comes back (and at start) it cancels everything, so at most one
// set is pending. It asks for the permission to post once per profile and remembers that it asked.
class InternalOsNotification : public Oxbrace::SingletonMono<InternalOsNotification>,
                               public Oxbrace::SaveRecord<InternalOsNotification> {
public:
    static constexpr const char* SAVE_KEY = "NotificationManager";
    static inline const std::vector<int> NORMAL_NOTIFICATION_DAYS{1, 2, 4, 6, 8, 10, 12, 15, 18, 22, 26, 30};
    static inline const std::vector<int> NORMAL_NOTIFICATION_TIMES{9, 11, 22};
    static constexpr int SUPPORT_NOTIFICATION_DAYS = 30;

    struct SaveData {
        NotificationStatus ConsentStatus = NotificationStatus::Unknown;

        template <class V>
        void Fields(V& v) {
            v("ConsentStatus", ConsentStatus);
        }
    };

    std::unique_ptr<IOsNotificationManager> notificationManager;  // made when the component starts
    INotificationDataProvider* Delegate = nullptr;                // the game's, set by its facade

    NotificationStatus ConsentStatus() const { return _saveData.ConsentStatus; }
    // A new value is saved at once, with the backup: the request it records cannot be taken back.
    void SetConsentStatus(NotificationStatus status);

    // Asks the system for the permission to post, only when the system has never asked.
    void RequestPermission();
    engine::Routine RequestAuthorization();

protected:
    void OnSetData(bool hadText) override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    // A desktop window closes without going to the background first, so closing counts as leaving.
    void OnApplicationQuit() override;

private:
    engine::Routine CRStart();
    bool CanPost() const;
    void ScheduleAll();
    void CancelAll();
    void ScheduleNormalNotifications(const engine::DateTime& now);
    void ScheduleSupportNotifications(const engine::DateTime& now);
    void Schedule(const std::string& title, const std::string& body, const engine::DateTime& day, int hour);

    friend class Oxbrace::SaveRecord<InternalOsNotification>;
    SaveData _saveData;
    bool _setPending = false;  // scheduled on leaving, not yet cancelled
};

}  // namespace Dastrel::Libs::OsNotification
