/*
 * Feeds the notification scheduler found on the same object with a single daily gift reminder.
 * Awake finds the scheduler, Init registers this object as its delegate, and the two getters
 * answer as its data provider.
 */
#include "game/Main/GameNotifications.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/DailyGift/DailyGiftManager.h"
#include "services/notifications/InternalOsNotification.h"

namespace Quillfen {

using namespace Dastrel::Libs::OsNotification;

void GameNotifications::Awake() {
    Oxbrace::SingletonMono<GameNotifications>::Awake();
    _internalOsNotification = GetComponent<InternalOsNotification>();
}

void GameNotifications::OnDestroy() {
    if (InternalOsNotification* scheduler = _internalOsNotification.Get();
        scheduler && scheduler->Delegate == this)
        scheduler->Delegate = nullptr;
    Oxbrace::SingletonMono<GameNotifications>::OnDestroy();
}

void GameNotifications::Init() {
    InternalOsNotification* scheduler = _internalOsNotification.Get();
    if (!scheduler) {
        engine::Debug::LogError(
            "GameNotifications: no InternalOsNotification beside it; no reminders this run");
        return;
    }
    scheduler->Delegate = this;
    // A profile that has already answered is not asked again.
    if (scheduler->ConsentStatus() == NotificationStatus::Unknown) scheduler->RequestPermission();
}

std::optional<NormalDataNotification> GameNotifications::GetNormalDataNotification() {
    return std::nullopt;
}

std::optional<SupportDataNotification> GameNotifications::GetSupportDataNotification() {
    // CanClaim is read at the time of the call, so the entry carries the gift's state at that
    // moment.
    SupportData gift{GIFT_REMINDER_HOUR, GIFT_REMINDER_TITLE, GIFT_REMINDER_BODY,
                     DailyGiftManager::I()->CanClaim()};
    return SupportDataNotification{std::vector<SupportData>{gift}};
}

}  // namespace Quillfen
