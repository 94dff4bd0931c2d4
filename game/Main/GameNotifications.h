#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "framework/Singleton/SingletonMono.h"
#include "services/notifications/INotificationDataProvider.h"

namespace Dastrel::Libs::OsNotification {
class InternalOsNotification;
}

namespace Quillfen {

// What the game asks the player to come back for: only the free daily gift, every evening.
// It sits on the same object as the scheduler it feeds.
class GameNotifications : public Oxbrace::SingletonMono<GameNotifications>,
                          public Dastrel::Libs::OsNotification::INotificationDataProvider {
public:
    static constexpr int GIFT_REMINDER_HOUR = 20;
    static constexpr const char* GIFT_REMINDER_TITLE = "Here comes the free gift!!!";
    static constexpr const char* GIFT_REMINDER_BODY =
        "Play the game to get a free gift and join us to fight again the rival's zombie";

    // Called once the save is loaded: hands the scheduler its provider and asks for the permission to
    // post when this profile never asked.
    void Init();

    std::optional<Dastrel::Libs::OsNotification::NormalDataNotification> GetNormalDataNotification() override;
    std::optional<Dastrel::Libs::OsNotification::SupportDataNotification> GetSupportDataNotification()
        override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<Dastrel::Libs::OsNotification::InternalOsNotification> _internalOsNotification;
};

}  // namespace Quillfen
