/*
 * Checks which reminders the GameNotifications facade hands to the scheduler and when start-up
 * asks for the notification permission. Init makes the facade the scheduler's delegate; pausing
 * the app then turns the facade's entries into scheduled notifications, which the tests read back
 * from LocalNotifications. The state of the daily gift, swapped through its saved text, decides
 * whether today's reminder is among them.
 */
#include "game/Main/GameNotifications.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "framework/Save/SaveManager.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/DailyGift/DailyGiftConfigSO.h"
#include "game/DailyGift/DailyGiftManager.h"
#include "game/Main/UserData.h"
#include "game/RedDot/RedDotManager.h"
#include "sdk/notifications/LocalNotifications.h"
#include "services/notifications/InternalOsNotification.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/ProfileFixture.h"
#include "tests/services/notifications/NotificationFixture.h"

namespace Quillfen {
namespace {

using Dastrel::Libs::OsNotification::InternalOsNotification;
using Dastrel::Libs::OsNotification::NotificationStatus;
using sdk::LocalNotifications;

// The scene's managers object as start-up finds it: profile, daily gift, scheduler and facade, on the
// shipped tables, at 19:59 on a Thursday.
class GameNotificationsTest : public notificationtest::NotificationFixture,
                              protected Quillfen::testing_profile::ShippedTables {
protected:
    GameNotificationsTest() {
        RedDotManager::Reset();
        gifts.SetUnitConfigSO(&units);
        gifts.Load();
        managers = &engine::GameObject::Create("Managers");
        profile = &AddNewProfile(*managers);
        // The save service asks for an immediate save when the consent changes; no record is registered,
        // so nothing is written.
        managers->AddComponent<Oxbrace::SaveManager>()._autoSave = false;
        scheduler = &managers->AddComponent<InternalOsNotification>();
        facade = &managers->AddComponent<GameNotifications>();
        managers->AddComponent<DailyGiftManager>(&gifts);
        // CompleteMainScene adds only the managers the world has none of, so it comes last: called
        // earlier, it would create a DailyGiftManager without the gift table.
        Quillfen::testing_main::CompleteMainScene();
        Frame();
    }
    ~GameNotificationsTest() override {
        // The world ends first, then the static state is emptied. The events belong to the
        // UserData class and not to an object, so listeners left in them would reach the next
        // test.
        world.reset();
        RedDotManager::Reset();
        UserData::OnNewDay.Clear();
        UserData::OnFreeQueueChanged.Clear();
        UserData::OnUnlockedUnitsChanged.Clear();
    }
    DailyGiftManager& Gifts(bool claimedToday) {
        DailyGiftManager& gift = *DailyGiftManager::I();
        gift.SetData(claimedToday ? R"({"lastClaimDay":)" + std::to_string(DailyGiftManager::Today()) + "}"
                                  : "");
        return gift;
    }

    DailyGiftConfigSO gifts;
    engine::GameObject* managers = nullptr;
    UserData* profile = nullptr;
    InternalOsNotification* scheduler = nullptr;
    GameNotifications* facade = nullptr;
};

TEST_F(GameNotificationsTest, OnlyTheEveningGiftReminderIsGivenAndTodayOnlyWhileTheGiftWaits) {
    EXPECT_FALSE(facade->GetNormalDataNotification().has_value());
    facade->Init();
    EXPECT_EQ(scheduler->Delegate, facade);

    struct Case {
        const char* name;
        int gift;  // 0: claimable, 1: claimed today
        size_t reminders;
    };
    // The clock stands at 19:59, so today's 20:00 is still a minute ahead. A waiting gift gives 31
    // evenings starting on 14 March; a claimed one loses only today's, which leaves 30 starting on
    // 15 March.
    const Case cases[] = {{"claimable", 0, 31}, {"claimed today", 1, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gifts(c.gift == 1);
        auto support = facade->GetSupportDataNotification();
        // Stops the test here if there is no entry, because front() below needs at least one.
        ASSERT_TRUE(support && support->data && support->data->size() == 1u);
        const auto& entry = support->data->front();
        EXPECT_EQ(entry.time, 20);
        EXPECT_EQ(entry.title, "Here comes the free gift!!!");
        EXPECT_EQ(entry.body,
                  "Play the game to get a free gift and join us to fight again the rival's zombie");
        EXPECT_EQ(entry.isCondition, c.gift == 0);

        Pause();
        EXPECT_EQ(LocalNotifications::Scheduled().size(), c.reminders);
        EXPECT_EQ(LocalNotifications::Scheduled().front().notification.fireTime,
                  (engine::DateTime{2024, 3, 14, 20, 0, 0}).AddDays(c.gift == 0 ? 0 : 1));
        // Brings the app back so that the next case can pause it again. That case counts 30
        // reminders and not 61, so those of the first must be gone by then.
        Resume();
    }
}

TEST_F(GameNotificationsTest, InitAsksForThePermissionOnlyForAProfileThatNeverAsked) {
    for (NotificationStatus saved : {NotificationStatus::Unknown, NotificationStatus::REQUESTED}) {
        SCOPED_TRACE(static_cast<int>(saved));
        LocalNotifications::BeginTestMode({});
        scheduler->SetData(R"({"ConsentStatus":)" + std::to_string(static_cast<int>(saved)) + "}");
        facade->Init();
        // One request for the unknown status and none for the saved one. Both end as REQUESTED,
        // the first because Init asked, the second because its record already said so.
        EXPECT_EQ(LocalNotifications::PermissionRequests(), saved == NotificationStatus::Unknown ? 1 : 0);
        EXPECT_EQ(scheduler->ConsentStatus(), NotificationStatus::REQUESTED);
    }
}

}  // namespace
}  // namespace Quillfen
