/*
 * Takes InternalOsNotification through leaving, returning and quitting the app and checks what
 * ends up in LocalNotifications and in the schedule file. A fake provider supplies the reminder
 * data, and the fixture's wall clock fixes the moment of leaving, from which the expected times
 * are computed. Leaving builds a new schedule and returning clears it, so many tests are a Pause()
 * followed by checks and a Resume(). The last tests cover the permission request, whose flag has
 * to come back through SaveManager after a simulated restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "framework/Save/SaveManager.h"
#include "sdk/notifications/LocalNotifications.h"
#include "services/notifications/AndroidNotificationManager.h"
#include "services/notifications/InternalOsNotification.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/services/notifications/NotificationFixture.h"

namespace {

using namespace Dastrel::Libs::OsNotification;
using engine::DateTime;
using sdk::LocalNotifications;

// Hands out whatever a test has put in its two fields. Both start empty, which means there is
// nothing to remind of, and a change takes effect at the next Pause().
struct FakeProvider : INotificationDataProvider {
    std::optional<NormalDataNotification> normal;
    std::optional<SupportDataNotification> support;
    std::optional<NormalDataNotification> GetNormalDataNotification() override { return normal; }
    std::optional<SupportDataNotification> GetSupportDataNotification() override { return support; }
};

// One reminder in the list, at 20:00 unless told otherwise. The flag decides about today's
// reminder only; the following days get theirs either way.
SupportDataNotification Gift(bool claimable, int hour = 20) {
    return SupportDataNotification{std::vector<SupportData>{{hour, "gift", "come back", claimable}}};
}

class InternalOsNotificationTest : public notificationtest::NotificationFixture {
protected:
    InternalOsNotificationTest() : InternalOsNotificationTest(sdk::NotificationTestMode{}) {}
    // The mode goes to the base class first, so it applies before MakeScheduler creates the
    // component.
    explicit InternalOsNotificationTest(sdk::NotificationTestMode mode) : NotificationFixture(mode) {
        scheduler = &MakeScheduler(engine::GameObject::Create("Managers"));
        // The scheduler gets a pointer to the fixture's own provider, so tests can change its
        // fields later without setting the delegate again.
        scheduler->Delegate = &provider;
    }

    FakeProvider provider;
    InternalOsNotification* scheduler = nullptr;
};

// ---------------------------------------------------------------- support reminders

struct SupportCase {
    const char* name;
    DateTime now;
    bool claimable;
    bool today;  // expects a reminder today
};

// Today's reminder needs a claimable gift and a time strictly before the hour: 19:59:59 gets one,
// 20:00:00 does not. The next 30 days are always filled, so a schedule holds 31 entries or 30.
TEST_F(InternalOsNotificationTest, TheGiftReminderComesTodayOnlyBeforeItsHourWhileClaimableThenEveryDay) {
    const SupportCase cases[] = {
        {"a minute before, claimable", {2024, 3, 14, 19, 59, 59}, true, true},
        {"at the hour, claimable", {2024, 3, 14, 20, 0, 0}, true, false},
        {"late, claimable", {2024, 3, 14, 23, 30, 0}, true, false},
        {"early, already claimed", {2024, 3, 14, 8, 0, 0}, false, false},
        {"last day of the year", {2024, 12, 31, 7, 15, 0}, true, true},
    };
    for (const SupportCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock must be set before Pause(), since the schedule is worked out from the time of
        // leaving.
        wallClock.Set(c.now);
        provider.support = Gift(c.claimable);
        Pause();
        std::vector<DateTime> expected;
        if (c.today) expected.push_back(c.now.Date().AddHours(20));
        // Leaving on 14 March at 19:59:59 gives 20:00 that day and then 15 March to 13 April.
        // Leaving on 31 December runs on through 30 January of the next year.
        for (int day = 1; day <= 30; ++day) expected.push_back(c.now.Date().AddDays(day).AddHours(20));

        const auto& scheduled = LocalNotifications::Scheduled();
        // Stops the test on a wrong count, because the loop below indexes both lists. Matching by
        // index also requires the earliest reminder to come first.
        ASSERT_EQ(scheduled.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(scheduled[i].notification.fireTime, expected[i]) << i;
            EXPECT_EQ(scheduled[i].notification.title, "gift");
            EXPECT_EQ(scheduled[i].notification.text, "come back");
            EXPECT_EQ(scheduled[i].notification.smallIcon, "icon_0");
            EXPECT_EQ(scheduled[i].notification.largeIcon, "icon_1");
            EXPECT_EQ(scheduled[i].channelId, AndroidNotificationManager::ChannelId);
        }
        // The file in the data folder holds the same schedule.
        const auto file = FileSchedule();
        ASSERT_EQ(file.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(file[i].notification.fireTime, expected[i]) << i;
        // Clears the schedule, so the next case starts from an empty one.
        Resume();
    }
}

// Hours run from 0 to 23. One bad entry is skipped by itself: the valid gift keeps its 31
// reminders, and the error comes once, not once for each day.
TEST_F(InternalOsNotificationTest, AReminderWithAnHourOutsideTheDayIsLeftOutWithAnError) {
    SupportDataNotification support = Gift(true);
    support.data->push_back({24, "broken", "never", true});
    provider.support = support;
    Pause();
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 31u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"broken\" has the hour 24"), std::string::npos) << errors[0];
}

// ---------------------------------------------------------------- normal reminders

TEST_F(InternalOsNotificationTest, NormalRemindersFallOnTheListedDaysAndUseTheWeekendTextsOnWeekends) {
    // A fixed seed makes the random choices the same in every run; the checks below still accept
    // any permitted choice.
    engine::Random::InitState(7);
    // Two titles against three texts: an index valid for one list need not be valid for the other.
    provider.normal =
        NormalDataNotification{"weekend title", "weekend body", {"t1", "t2"}, {"b1", "b2", "b3"}};
    Pause();
    const auto& scheduled = LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), InternalOsNotification::NORMAL_NOTIFICATION_DAYS.size());
    const DateTime now = wallClock.Now();
    for (size_t i = 0; i < scheduled.size(); ++i) {
        const auto& n = scheduled[i].notification;
        // The i-th reminder belongs to the i-th listed day, counted from the date of leaving.
        const DateTime day = now.Date().AddDays(InternalOsNotification::NORMAL_NOTIFICATION_DAYS[i]);
        SCOPED_TRACE(day.ToString());
        EXPECT_EQ(n.fireTime.Date(), day);
        // No remainder within the hour means the reminder fires exactly on it, at 9, 11 or 22.
        EXPECT_EQ(n.fireTime.MillisecondOfDay() % engine::DateTime::MS_PER_HOUR, 0);
        EXPECT_TRUE(n.fireTime.Hour() == 9 || n.fireTime.Hour() == 11 || n.fireTime.Hour() == 22);
        // What counts is the day on which the reminder fires, not the day on which the player
        // leaves.
        const bool weekend =
            day.DayOfWeek() == engine::EDayOfWeek::Saturday || day.DayOfWeek() == engine::EDayOfWeek::Sunday;
        if (weekend) {
            EXPECT_EQ(n.title, "weekend title");
            EXPECT_EQ(n.text, "weekend body");
        } else {
            EXPECT_TRUE(n.title == "t1" || n.title == "t2") << n.title;
            EXPECT_TRUE(n.text == "b1" || n.text == "b2" || n.text == "b3") << n.text;
        }
    }
    // The 2nd day after a Thursday is a Saturday.
    EXPECT_EQ(scheduled[1].notification.title, "weekend title");
}

// ---------------------------------------------------------------- leaving and coming back

TEST_F(InternalOsNotificationTest, ComingBackCancelsThePendingAndTheShownNotifications) {
    // Creating the scheduler has already cancelled both kinds once, so the counters start from 1
    // here and not from 0.
    EXPECT_EQ(LocalNotifications::CancelScheduledCalls(), 1);  // what an earlier run left, at start
    EXPECT_EQ(LocalNotifications::CancelDisplayedCalls(), 1);
    provider.support = Gift(true);
    Pause();
    Pause();  // a second leave replaces the set
    // Still 31 and not 62: the second leave does not add to the first.
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 31u);
    Resume();
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_TRUE(FileSchedule().empty());
    // One call at the start and one on return. The two leaves in between did not touch the shown
    // notifications.
    EXPECT_EQ(LocalNotifications::CancelDisplayedCalls(), 2);
    // Closing the window leaves the app too; it schedules once.
    world->SendApplicationQuit();
    // A quit without a preceding pause must still schedule, and it must not do so twice.
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 31u);
}

// The desktop keeps the schedule in a file: each leave and each return rewrites it once, whole.
TEST_F(InternalOsNotificationTest, EachLeaveAndReturnWritesTheScheduleFileOnce) {
    provider.support = Gift(true);
    struct Step {
        const char* name;
        std::function<void()> act;
        // How many entries the file holds after the step.
        size_t scheduled;
    };
    // The order matters, as each step starts from the state the one before has left. "leave again"
    // replaces a full schedule, and "return" has to write the file although nothing is left in it.
    const Step steps[] = {{"leave", [this] { Pause(); }, 31},
                          {"leave again", [this] { Pause(); }, 31},
                          {"return", [this] { Resume(); }, 0},
                          {"quit", [this] { Quit(); }, 31}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The counter keeps growing, so the difference is taken around the step. Cancelling the
        // old set and adding 31 reminders must together cost a single write.
        const int before = LocalNotifications::ScheduleFileWrites();
        step.act();
        EXPECT_EQ(LocalNotifications::ScheduleFileWrites() - before, 1);
        EXPECT_EQ(FileSchedule().size(), step.scheduled);
    }
}

// Variant 0 has no delegate, variant 1 a provider that returns nothing, and variant 2 a support
// record without its list. The normal data stays empty in all three.
TEST_F(InternalOsNotificationTest, NothingIsScheduledWithoutAProviderOrItsList) {
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        scheduler->Delegate = variant == 0 ? nullptr : &provider;
        provider.support = variant == 1 ? std::nullopt : std::optional(SupportDataNotification{});
        Pause();
        EXPECT_TRUE(LocalNotifications::Scheduled().empty());
        Resume();
    }
}

class RefusedChannelTest : public InternalOsNotificationTest {
protected:
    // Refused() is static because it runs before the base class is constructed, when no object is
    // there to call it on.
    RefusedChannelTest() : InternalOsNotificationTest(Refused()) {}
    static sdk::NotificationTestMode Refused() {
        sdk::NotificationTestMode mode;
        mode.failChannelRegistration = true;
        return mode;
    }
};

TEST_F(RefusedChannelTest, ARefusedChannelLeavesTheBackEndIdleForTheRun) {
    // The error is there before the test does anything, so the refusal happened while the
    // scheduler was being made.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("game_channel0"), std::string::npos) << errors[0];
    EXPECT_FALSE(scheduler->notificationManager->IsReady());
    // A normal start would give 1 here; with the channel refused, even the cancelling of old
    // notifications is left out. Leaving and returning do not change that.
    EXPECT_EQ(LocalNotifications::CancelScheduledCalls(), 0);
    provider.support = Gift(true);
    Pause();
    Resume();
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_EQ(LocalNotifications::CancelScheduledCalls(), 0);
}

// ---------------------------------------------------------------- the permission and its saved flag

struct PermissionCase {
    const char* name;
    sdk::EPermissionStatus system;
    // Whether RequestPermission() is expected to reach the system.
    bool asks;
};

TEST_F(InternalOsNotificationTest,
       ThePermissionIsAskedOnlyWhenTheSystemNeverAskedAndTheFlagSurvivesARestart) {
    const PermissionCase cases[] = {
        {"never asked", sdk::EPermissionStatus::NotRequested, true},
        {"granted", sdk::EPermissionStatus::Granted, false},
        {"denied", sdk::EPermissionStatus::Denied, false},
    };
    for (const PermissionCase& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::NotificationTestMode mode;
        mode.permission = c.system;
        mode.answer = sdk::EPermissionStatus::Denied;  // the flag stays whatever the player says
        // Starts a new test mode for each case, so the number of requests is counted from 0 again.
        LocalNotifications::BeginTestMode(mode);
        // Removes what the previous case saved; otherwise its REQUESTED flag would be loaded into
        // this one.
        std::filesystem::remove_all(dataFolder);
        // The registry is emptied while the components registered in it still exist; the world
        // that holds them goes next.
        Oxbrace::SaveManager::ClearRegistry();
        // Destroys the old world before the new one is built, where a plain assignment would have
        // both alive for a moment. From here on the fixture's scheduler pointer is no longer
        // valid, hence the local references.
        world.reset();
        world = std::make_unique<engine::World>();
        auto& managers = engine::GameObject::Create("Managers");
        auto& save = managers.AddComponent<Oxbrace::SaveManager>();
        auto& first = MakeScheduler(managers);
        // Registered before Load(), so the loading includes this component.
        Oxbrace::SaveManager::RegisterSaveData(first);
        save.Load(true);
        first.RequestPermission();
        EXPECT_EQ(LocalNotifications::PermissionRequests(), c.asks ? 1 : 0);
        // The flag tells whether the game has asked, not what the system allows: with a permission
        // already granted or denied it stays Unknown.
        const NotificationStatus expected =
            c.asks ? NotificationStatus::REQUESTED : NotificationStatus::Unknown;
        EXPECT_EQ(first.ConsentStatus(), expected);

        // Saved at once: a new run reads it back without any further save.
        Oxbrace::SaveManager::ClearRegistry();
        // Second run on the same data folder. No pause, quit or save comes in between, so the flag
        // must already have been written by RequestPermission().
        world.reset();
        world = std::make_unique<engine::World>();
        auto& again = engine::GameObject::Create("Managers");
        auto& load = again.AddComponent<Oxbrace::SaveManager>();
        auto& second = MakeScheduler(again);
        Oxbrace::SaveManager::RegisterSaveData(second);
        load.Load(true);
        EXPECT_EQ(second.ConsentStatus(), expected);
    }
}

TEST_F(InternalOsNotificationTest, TheSavedRecordKeepsTheStatusAsItsNumber) {
    // An empty record is the state before any save: it gives Unknown and does not mark the data as
    // changed.
    scheduler->SetData("");
    EXPECT_EQ(scheduler->ConsentStatus(), NotificationStatus::Unknown);
    EXPECT_FALSE(scheduler->DataChanged());
    scheduler->SetData(R"({"ConsentStatus":1})");
    EXPECT_EQ(scheduler->ConsentStatus(), NotificationStatus::REQUESTED);
    // Reading and writing are exact opposites here: the same text comes out as went in.
    EXPECT_EQ(scheduler->GetData(), R"({"ConsentStatus":1})");
    // Hides the fixture's member of the same name, so the count below covers the errors raised
    // from this point on.
    coretest::ErrorCatcher errors;
    // 7 lies above the known statuses and is brought down to REQUESTED, with one error, so the
    // player is not treated as never asked.
    scheduler->SetData(R"({"ConsentStatus":7})");  // the nearest status: asked already
    EXPECT_EQ(scheduler->ConsentStatus(), NotificationStatus::REQUESTED);
    EXPECT_EQ(errors.errors.size(), 1u);
}

}  // namespace
