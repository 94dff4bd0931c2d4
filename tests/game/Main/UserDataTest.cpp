/*
 * Checks how the player's profile is started, written to text, read back and repaired, and which
 * events and changed flag an edit leaves behind. Each test gets a world of its own with one
 * profile bound to the shipped unit and level tables, and drives it through SetData, GetData and
 * the setters. The events are static members of UserData, so a test adds its listeners on the
 * class and collects the calls in local vectors or counters. Tests of a single edit call
 * NewSavedProfile first and listen afterwards, which keeps the new profile's own events and
 * changed flag out of the result.
 */
#include "game/Main/UserData.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Helper/TimeUtils.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/ProfileFixture.h"

namespace Quillfen {
namespace {

// The base constructor has made the world and the profile by the time this constructor's body
// runs, so CompleteMainScene works around a profile that already exists.
class UserDataTest : public testing_profile::ProfileFixture {
protected:
    UserDataTest() { testing_main::CompleteMainScene(); }
};

// The listener is added before SetData because starting the profile raises the shown balance
// itself; added later, it would miss the single 300.
TEST_F(UserDataTest, NewProfileStartsWithTheTwoStartingUnits) {
    std::vector<int> shown;
    UserData::OnDisplayCoinChanged.Add([&](int value) { shown.push_back(value); });
    profile->SetData("");

    EXPECT_EQ(profile->Coin(), 300);
    EXPECT_EQ(profile->CurLevel(), 0);
    const GridData& grid = profile->GetPlayerGridData();
    // The board has 15 cells in three rows of five, counted from 0, so cell 12 is the middle of
    // the last row (2 * 5 + 2) and cell 14 is its end.
    EXPECT_EQ(grid.slotUnitDic.Count(), 2u);
    EXPECT_EQ(*grid.slotUnitDic.Find(12), "K1");
    EXPECT_EQ(*grid.slotUnitDic.Find(14), "V1");
    EXPECT_EQ(profile->GetUnlockedUnits(), (std::vector<std::string>{"K1", "V1"}));
    EXPECT_EQ(profile->GetHighestUnitLevel(EUnitType::Melee), 1);
    EXPECT_EQ(profile->GetHighestUnitLevel(EUnitType::Ranged), 1);
    EXPECT_EQ(profile->GetBuyUnitCount(EUnitType::Melee), 0);
    EXPECT_EQ(profile->DisplayName(), "Player");
    EXPECT_EQ(profile->RateShowRemain(), 1);
    // A new profile counts as changed before any edit, so it is due for saving even if the player
    // does nothing.
    EXPECT_TRUE(profile->DataChanged());
    EXPECT_EQ(shown, std::vector<int>{300});
    EXPECT_EQ(profile->DisplayCoin(), 300);
}

// Comparing the whole text pins the field names, their order and the defaults at once, so renaming
// or moving a field fails here. `lastCheckDay` is still -1 because no day check has run, and
// `_keyValues` carries the same numbers as `_keys`.
TEST_F(UserDataTest, RecordIsWrittenWithTheSavedFieldNamesInOrder) {
    NewSavedProfile();
    EXPECT_EQ(profile->GetData(),
              R"({"curLevel":0,"lastCheckDay":-1,"playerGridData":{"slotUnitDic":{"_keyValues":[12,14],)"
              R"("_keys":[12,14],"_values":["K1","V1"]}},"coin":300,"buyMeleeCount":0,"buyRangedCount":0,)"
              R"("freeMeleeQueue":[],"freeRangedQueue":[],"highestMeleeLevel":1,"highestRangedLevel":1,)"
              R"("unlockedUnits":["K1","V1"],"displayName":"Player","rateShowRemain":1})");
}

TEST_F(UserDataTest, RecordRoundTripsAndMissingFieldsKeepTheirDefaults) {
    UserData& saved = NewSavedProfile();
    saved.SetCurLevel(7);
    // 300 to start with plus 1234 gives the 1534 expected after loading; passing true moves the
    // shown value along with the balance.
    saved.AddCoin(1234, true);
    saved.ModifyBuyUnitCount(EUnitType::Ranged, 3);
    saved.CacheFreeUnit(*units.GetUnitData("K4"));
    saved.UnlockNewUnit("V2");
    saved.SetDisplayName("Ada");
    saved.SetRateShowRemain(0);
    std::string text = saved.GetData();

    // Starting over as a new profile first means that the values compared below can come only from
    // the text, not from what the edits left in memory.
    NewSavedProfile();
    profile->SetData(text);
    EXPECT_EQ(profile->GetData(), text);
    EXPECT_EQ(profile->DisplayCoin(), 1534);

    // This record has `_keys` and `_values` but no `_keyValues`, and the board still loads.
    // Loading replaces the whole record: a field left out falls back to its default instead of
    // keeping the value from the record before, such as the 1534 coins or the name "Ada".
    profile->SetData(R"({"curLevel":3,"playerGridData":{"slotUnitDic":{"_keys":[0],"_values":["K2"]}}})");
    EXPECT_EQ(profile->CurLevel(), 3);
    EXPECT_EQ(*profile->GetPlayerGridData().slotUnitDic.Find(0), "K2");
    EXPECT_EQ(profile->Coin(), 0);  // the record's default, not a new profile's 300
    EXPECT_EQ(profile->DisplayName(), "Player");
    EXPECT_EQ(profile->RateShowRemain(), 1);
    EXPECT_EQ(profile->GetSaveData().lastCheckDay, -1);
    EXPECT_TRUE(profile->GetUnlockedUnits().empty());
}

// A value the game cannot use is brought to the nearest one it can, or left out, and each is said once
// with the record and the field; the rest of the profile loads as it was.
TEST_F(UserDataTest, ValuesOutOfRangeAreRepairedOneMessageEach) {
    // Levels count from 0, so the highest valid one is the count less one. Taking it from the
    // table keeps the expected message right when levels are added.
    const std::string last = std::to_string(levels.LevelCount() - 1);
    struct Case {
        std::string text;
        // A std::function and not a plain function pointer, because one of the checks captures
        // `last`.
        std::function<bool(const UserData&)> repaired;
        std::vector<std::string> messages;  // each after the common prefix
    };
    const Case cases[] = {
        {R"({"coin":-5000,"curLevel":2})",
         [](const UserData& p) { return p.Coin() == 0 && p.CurLevel() == 2; },
         {"field 'coin' is -5000, below 0; it is 0 now"}},
        {R"({"curLevel":-3})",
         [](const UserData& p) { return p.CurLevel() == 0; },
         {"field 'curLevel' is -3, below 0; it is 0 now"}},
        {R"({"curLevel":100000})",
         [&](const UserData& p) { return std::to_string(p.CurLevel()) == last; },
         {"field 'curLevel' is 100000, above " + last + "; it is " + last + " now"}},
        {R"({"buyMeleeCount":-1,"highestRangedLevel":12,"rateShowRemain":7})",
         [](const UserData& p) {
             // Three bad fields in one record give three messages, and the order counts since the
             // lists are compared whole. The upper limits seen here are 10 for a highest unit
             // level and 1 for `rateShowRemain`.
             return p.GetBuyUnitCount(EUnitType::Melee) == 0 &&
                    p.GetHighestUnitLevel(EUnitType::Ranged) == 10 && p.RateShowRemain() == 1;
         },
         {"field 'buyMeleeCount' is -1, below 0; it is 0 now",
          "field 'highestRangedLevel' is 12, above 10; it is 10 now",
          "field 'rateShowRemain' is 7, above 1; it is 1 now"}},
        // Cells off the board and units the table lacks would stop the board from being built.
        {R"({"playerGridData":{"slotUnitDic":{"_keys":[3,99,-1,4],"_values":["K2","K1","V1","K99"]}}})",
         [](const UserData& p) { return p.GetPlayerGridData().ToGridString() == ",,,K2, ,,,, ,,,,"; },
         {"field 'playerGridData' holds \"K1\" in cell 99, which is off the board (cells 0 to 14); it is "
          "left out",
          "field 'playerGridData' holds \"V1\" in cell -1, which is off the board (cells 0 to 14); it is "
          "left out",
          "field 'playerGridData' holds \"K99\" in cell 4, which is not a unit of the unit table; it is left "
          "out"}},
        // A queued unit of the other family would be handed out by the wrong buy button.
        {R"({"freeMeleeQueue":["K3","V2"],"freeRangedQueue":["V4"]})",
         [](const UserData& p) {
             // Only the misplaced V2 goes: K3 keeps its place in the Melee queue, and V4 is
             // accepted in the Ranged one.
             return p.GetFreeUnitQueue(EUnitType::Melee) == std::vector<std::string>{"K3"} &&
                    p.GetFreeUnitQueue(EUnitType::Ranged) == std::vector<std::string>{"V4"};
         },
         {"field 'freeMeleeQueue' holds \"V2\", which is not a Melee unit of the unit table; it is left "
          "out"}},
        {R"({"unlockedUnits":["K1","V1","K1","K99"]})",
         [](const UserData& p) {
             // The first K1 stays where it was and the later one is dropped, so removing
             // duplicates does not disturb the order of ownership.
             return p.GetUnlockedUnits() == std::vector<std::string>{"K1", "V1"};
         },
         {"field 'unlockedUnits' holds \"K1\", which is there twice; it is left out",
          "field 'unlockedUnits' holds \"K99\", which is not a unit of the unit table; it is left out"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        NewSavedProfile();
        profile->SetDataChanged(false);
        // Made anew for each case, so the exact comparison below sees the messages of this load
        // alone. It has to exist before SetData, which is where they are reported.
        coretest::ErrorCatcher errors;
        profile->SetData(c.text);
        EXPECT_TRUE(c.repaired(*profile)) << profile->GetData();
        std::vector<std::string> expected;
        for (const std::string& m : c.messages) expected.push_back("SaveManager: record \"UserData\": " + m);
        EXPECT_EQ(errors.errors, expected);
        EXPECT_TRUE(profile->DataChanged()) << "the repaired profile is written at the next save";
    }
}

// A wrong type is handled differently from a wrong value: there is no nearest number to move
// "lots" to, so the coin field takes the record's default 0. The single message also shows that
// the fields around it were read without complaint.
TEST_F(UserDataTest, AFieldOfTheWrongTypeKeepsItsDefaultAndTheRestLoads) {
    coretest::ErrorCatcher errors;
    profile->SetData(R"({"curLevel":5,"coin":"lots","playerGridData":{"slotUnitDic":)"
                     R"({"_keys":[3],"_values":["K4"]}},"unlockedUnits":["K1","K4"]})");
    EXPECT_EQ(profile->CurLevel(), 5);
    EXPECT_EQ(profile->Coin(), 0);
    EXPECT_EQ(profile->GetPlayerGridData().ToGridString(), ",,,K4, ,,,, ,,,,");
    EXPECT_EQ(profile->GetUnlockedUnits(), (std::vector<std::string>{"K1", "K4"}));
    ASSERT_EQ(errors.errors.size(), 1u);
    EXPECT_EQ(errors.errors[0],
              "SaveManager: record \"UserData\": field 'coin': expected an integer, got a string; it keeps "
              "its default 0");
}

// The closing 0 in the list is a valid level but also the current one, so it raises nothing and
// marks nothing, just like the refused values. With `count` levels the accepted range is 0 to
// count - 1, and the top of it is tried last.
TEST_F(UserDataTest, CurLevelRefusesLevelsOutsideTheCampaign) {
    NewSavedProfile();
    std::vector<int> raised;
    UserData::OnCurLevelChanged.Add([&](int level) { raised.push_back(level); });

    const int count = levels.LevelCount();
    for (int refused : {-1, -100, count, count + 5, 0}) {
        profile->SetCurLevel(refused);
        EXPECT_EQ(profile->CurLevel(), 0) << refused;
    }
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(profile->DataChanged());

    profile->SetCurLevel(count - 1);
    EXPECT_EQ(profile->CurLevel(), count - 1);
    EXPECT_EQ(raised, std::vector<int>{count - 1});
    EXPECT_TRUE(profile->DataChanged());
}

// Traced through: 300 + 200 makes the balance 500 while the shown value stays at 300, then
// spending 500 takes both to 0. The shown value lands on the new balance; taking 500 off the 300
// shown would have given -200.
TEST_F(UserDataTest, CoinsMoveTheBalanceAndTheShownValueOnlyWhenAsked) {
    NewSavedProfile();
    std::vector<int> balances;
    std::vector<int> shown;
    UserData::OnCoinChanged.Add([&](int value) { balances.push_back(value); });
    UserData::OnDisplayCoinChanged.Add([&](int value) { shown.push_back(value); });

    profile->AddCoin(200, false);
    EXPECT_EQ(profile->Coin(), 500);
    EXPECT_EQ(profile->DisplayCoin(), 300);       // the coin flight will step it
    EXPECT_FALSE(profile->SpendCoin(600, true));  // above the balance: refused, nothing moves
    EXPECT_FALSE(profile->SpendCoin(-50, true));  // a negative spend would be a gift
    EXPECT_EQ(profile->Coin(), 500);
    EXPECT_EQ(profile->DisplayCoin(), 300);
    EXPECT_TRUE(profile->SpendCoin(500, true));  // the whole balance is allowed
    EXPECT_EQ(profile->Coin(), 0);
    EXPECT_EQ(profile->DisplayCoin(), 0);
    // Setting the value it already has raises no event, which is why `balances` ends with one 0
    // and not two.
    profile->SetCoin(0);

    EXPECT_EQ(balances, (std::vector<int>{500, 0}));
    EXPECT_EQ(shown, std::vector<int>{0});
    EXPECT_TRUE(profile->DataChanged());
}

TEST_F(UserDataTest, UnlocksAreKeptOnceInFirstOwnershipOrder) {
    NewSavedProfile();
    int raised = 0;
    UserData::OnUnlockedUnitsChanged.Add([&](const std::vector<std::string>&) { ++raised; });

    // K1 is owned from the start, so unlocking it again must neither raise the event nor cause a
    // save.
    profile->UnlockNewUnit("K1");
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(profile->DataChanged());

    profile->UnlockNewUnit("K2");
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(profile->DataChanged());
    EXPECT_TRUE(profile->IsUnitUnlocked("K2"));
    // Unit ids are compared with their case, so "k2" is a different id from "K2".
    EXPECT_FALSE(profile->IsUnitUnlocked("k2"));
    EXPECT_EQ(profile->GetUnlockedUnits(), (std::vector<std::string>{"K1", "V1", "K2"}));
}

// The unit's own type picks the queue, so callers never name one. Queues accept duplicates: K2
// goes in twice, and removing it takes out one copy, leaving the Melee queue at 1. The events
// carry the state after the change, so adding 2 and then 1 to the buy count reports 2 and 3.
TEST_F(UserDataTest, FreeQueuesAndCountsRaiseTheirEvents) {
    NewSavedProfile();
    std::vector<std::string> events;
    UserData::OnFreeQueueChanged.Add([&](EUnitType type, const std::vector<std::string>& queue) {
        events.push_back(std::string(ToString(type)) + " " + std::to_string(queue.size()));
    });
    UserData::OnBuyUnitCountChanged.Add([&](EUnitType type, int count) {
        events.push_back(std::string(ToString(type)) + " count " + std::to_string(count));
    });

    const UnitData& k2 = *units.GetUnitData("K2");
    const UnitData& v3 = *units.GetUnitData("V3");
    profile->CacheFreeUnit(k2);
    profile->CacheFreeUnit(v3);
    profile->CacheFreeUnit(k2);
    profile->RemoveFreeUnit(k2);
    profile->SetDataChanged(false);
    profile->RemoveFreeUnit(*units.GetUnitData("V9"));  // not queued: still raised and marked
    EXPECT_TRUE(profile->DataChanged());
    profile->ModifyBuyUnitCount(EUnitType::Melee, 2);
    profile->ModifyBuyUnitCount(EUnitType::Melee, 1);

    EXPECT_EQ(profile->GetFreeUnitQueue(EUnitType::Melee), std::vector<std::string>{"K2"});
    EXPECT_EQ(profile->GetFreeUnitQueue(EUnitType::Ranged), std::vector<std::string>{"V3"});
    EXPECT_EQ(profile->GetBuyUnitCount(EUnitType::Melee), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"Melee 1", "Ranged 1", "Melee 2", "Melee 1", "Ranged 1",
                                                "Melee count 2", "Melee count 3"}));
}

// UpdateHighestUnitLevel overwrites without looking at the old level, so a caller that wants a
// maximum must compare before calling.
TEST_F(UserDataTest, HighestLevelIsStoredAsGivenAndTheBoardOnlyWhenDifferent) {
    NewSavedProfile();
    profile->UpdateHighestUnitLevel(EUnitType::Ranged, 4);
    profile->UpdateHighestUnitLevel(EUnitType::Ranged, 2);  // lowered: no comparison
    EXPECT_EQ(profile->GetHighestUnitLevel(EUnitType::Ranged), 2);
    EXPECT_EQ(profile->GetHighestUnitLevel(EUnitType::Melee), 1);

    profile->SetDataChanged(false);
    // The same two units are set in the opposite order to the saved record's 12, 14. The boards
    // still count as equal, so order of insertion alone does not cause a save.
    GridData same;
    same.slotUnitDic.Set(14, "V1");
    same.slotUnitDic.Set(12, "K1");
    profile->SetPlayerGridData(same);
    EXPECT_FALSE(profile->DataChanged());
    same.slotUnitDic.Set(2, "K1");
    profile->SetPlayerGridData(same);
    EXPECT_TRUE(profile->DataChanged());
    EXPECT_EQ(profile->GetPlayerGridData().slotUnitDic.Count(), 3u);
}

// The fixture's clock starts at 23:59:00, one minute before midnight. The first check differs from
// the stored -1 and raises the event; the second finds today's number already stored. After 59
// seconds the day is the same, and one more second begins the next.
TEST_F(UserDataTest, NewDayIsRaisedOncePerLocalDay) {
    NewSavedProfile();
    int newDays = 0;
    UserData::OnNewDay.Add([&] { ++newDays; });

    profile->CheckNewDay();
    profile->CheckNewDay();
    EXPECT_EQ(newDays, 1);
    EXPECT_EQ(profile->GetSaveData().lastCheckDay, static_cast<int>(Oxbrace::TimeUtils::GetDayNumber()));
    EXPECT_TRUE(profile->DataChanged());

    profile->SetDataChanged(false);
    wallClock.AdvanceSeconds(59);  // 23:59:59, still the same day
    profile->CheckNewDay();
    EXPECT_EQ(newDays, 1);
    EXPECT_FALSE(profile->DataChanged());

    wallClock.AdvanceSeconds(1);  // midnight
    profile->CheckNewDay();
    profile->CheckNewDay();
    EXPECT_EQ(newDays, 2);
}

// A component added without BindTables throws from both calls, instead of starting a profile
// without units or taking a level it has no campaign to check against.
TEST_F(UserDataTest, NewProfileNeedsTheUnitTable) {
    UserData& unbound = engine::GameObject::Create("Unbound").AddComponent<UserData>();
    EXPECT_THROW(unbound.SetData(""), std::logic_error);
    EXPECT_THROW(unbound.SetCurLevel(1), std::logic_error);
}

}  // namespace
}  // namespace Quillfen
