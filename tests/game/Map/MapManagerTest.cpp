/*
 * Checks which maps are locked, unlocked or selected, when the new-map badge goes up and down, and
 * how the map record survives saving and loading. The fixture runs a MapManager on a small table
 * of four maps beside a new profile, and the tests act through level changes, claims and
 * selections. The manager writes each map's status into the table's own rows, so the tests read
 * results from the table as well as from the manager. The last test needs no world and tries the
 * table loader alone, with faulty rows and with the shipped table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/ConfigSO/ConfigTableError.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/DailyGift/DailyGiftManager.h"
#include "game/Main/UserData.h"
#include "game/Map/MapConfigSO.h"
#include "game/Map/MapManager.h"
#include "game/RedDot/RedDotManager.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/ProfileFixture.h"

namespace Quillfen {
namespace {

using EStatus = MapData::EStatus;

constexpr const char* HEADER =
    "id\tdisplayName\tunlockType\tcompleteDisplayLevel\tmapUIPath\tmapSpritePath\n";

// A fresh profile and the manager on four maps: 1 from the start, 2 for winning shown level 5, and the
// reward maps 5 and 6.
class MapManagerTest : public coretest::CoreFixture, protected Quillfen::testing_profile::ShippedTables {
protected:
    // The badges are reset first because they are reached through static calls and do not belong
    // to this world. The frame at the end matters to the tests that change the level: before it
    // the manager would not hear the profile.
    MapManagerTest() {
        RedDotManager::Reset();
        table.LoadFromText(std::string(HEADER) +
                               "1\tMeadow\tDefault\t0\tUI/Maps/a\tlooks/Maps/meadow.json\n"
                               "2\tCanyon\tCompleteLevel\t5\tUI/Maps/b\tlooks/Maps/canyon.json\n"
                               "5\tEmber\tReward\t0\tUI/Maps/c\tlooks/Maps/ember.json\n"
                               "6\tFestival\tReward\t0\tUI/Maps/d\tlooks/Maps/festival.json\n",
                           "maps.tsv");
        auto& managers = engine::GameObject::Create("Managers");
        profile = &AddNewProfile(managers);
        manager = &managers.AddComponent<MapManager>(&table);
        manager->SetData("");
        Quillfen::testing_main::CompleteMainScene();
        Frame();  // Start: the manager listens to the profile
    }
    // Destroying the world first takes the manager down while `table` and the unit and level
    // tables it was built with are still alive. Clearing the static events then keeps a listener
    // that captured one test's locals from being called in the next.
    ~MapManagerTest() override {
        world.reset();
        RedDotManager::Reset();
        UserData::OnCurLevelChanged.Clear();
        MapManager::OnCurMapIdChanged.Clear();
        MapManager::OnCheckedMapsStatus.Clear();
    }

    // Listed in table order, so expected values read as maps 1, 2, 5 and 6.
    std::vector<EStatus> Statuses() const {
        std::vector<EStatus> statuses;
        for (const MapData& row : table.MapDatas()) statuses.push_back(row.status);
        return statuses;
    }
    static bool Badge() { return RedDotManager::GetRedDotStatus(ERedDotType::Map); }

    MapConfigSO table;
    UserData* profile = nullptr;
    MapManager* manager = nullptr;
};

// The starting map is entered as already notified, so a new player sees no badge for it. Map 6 is
// selected without being claimed, which is why `claimedMapIds` is empty, and the changed flag is
// up so that the one-time choice gets saved.
TEST_F(MapManagerTest, ANewProfileHasTheSeasonalMapSelectedAndNoBadge) {
    EXPECT_EQ(manager->CurMapId(), MapManager::CHRISTMAS_MAP_ID);
    EXPECT_EQ(Statuses(),
              (std::vector{EStatus::Unlocked, EStatus::Locked, EStatus::Locked, EStatus::Selected}));
    EXPECT_EQ(manager->GetSaveData().notifiedMaps, std::vector<int>{1});
    EXPECT_FALSE(Badge());
    EXPECT_TRUE(manager->DataChanged());
    EXPECT_EQ(
        manager->GetData(),
        "{\"curMapId\":6,\"notifiedMaps\":[1],\"claimedMapIds\":[],\"alreadyAutoChooseChristmasMap\":true}");
}

TEST_F(MapManagerTest, StoredRecordsLoad) {
    struct Case {
        const char* text;
        int curMapId;
        bool changed;
    };
    // In the first case map 2 stays selected although the new profile has not won its level: a
    // stored selection is not judged again by the unlock rule, and nothing is marked for saving.
    const Case cases[] = {
        // The one-time choice was made: the player's own pick stays.
        {R"({"curMapId":2,"notifiedMaps":[1],"claimedMapIds":[],"alreadyAutoChooseChristmasMap":true})", 2,
         false},
        // A record from before the seasonal map switches to it once and remembers that it did.
        {R"({"curMapId":1,"notifiedMaps":[1],"claimedMapIds":[]})", 6, true},
        // A map the table no longer has would leave the battlefield bare.
        {R"({"curMapId":42,"notifiedMaps":[1],"claimedMapIds":[],"alreadyAutoChooseChristmasMap":true})", 1,
         true},
    };
    coretest::CoreFixture::ErrorCatcher quiet;
    for (const Case& c : cases) {
        // Cleared before every load, so that the flag tells whether this record was altered while
        // loading and not what the case before it did.
        manager->SetDataChanged(false);
        manager->SetData(c.text);
        EXPECT_EQ(manager->CurMapId(), c.curMapId) << c.text;
        EXPECT_EQ(manager->DataChanged(), c.changed) << c.text;
        EXPECT_TRUE(manager->GetSaveData().alreadyAutoChooseChristmasMap) << c.text;
    }
}

// The level is not part of the map record and stays at 5 in the profile throughout. Map 5 comes
// back unlocked from `claimedMapIds`, while the unclaimed map 6 is locked again once map 2 is
// selected.
TEST_F(MapManagerTest, SaveRoundTripKeepsEveryField) {
    profile->SetCurLevel(5);
    manager->ClaimMap(5);
    ASSERT_TRUE(manager->SetCurMapId(2));
    manager->ClearNotifyNewMapStatus();
    std::string saved = manager->GetData();

    // Back to a new record, which selects map 6, so the 2 found later must have come from the
    // saved text.
    manager->SetData("");
    ASSERT_EQ(manager->CurMapId(), 6);
    RedDotManager::Reset();  // as at a new start: badges are never saved
    manager->SetData(saved);
    EXPECT_EQ(manager->GetData(), saved);
    EXPECT_EQ(manager->CurMapId(), 2);
    EXPECT_EQ(Statuses(),
              (std::vector{EStatus::Unlocked, EStatus::Selected, EStatus::Unlocked, EStatus::Locked}));
    // Stays down after the reset because the stored `notifiedMaps` already lists the open maps.
    EXPECT_FALSE(Badge());
}

// CurLevel counts from 0 and shown levels from 1, so CurLevel 4 means that shown level 5 is being
// played and 5 means that it is won. That is why 4 is still locked and 5 is not.
TEST_F(MapManagerTest, ALevelMapOpensOnceItsLevelIsWonAndRaisesTheBadge) {
    int checks = 0;
    MapManager::OnCheckedMapsStatus.Add([&] { ++checks; });
    struct Case {
        int curLevel;
        EStatus status;
    };
    const Case cases[] = {
        {3, EStatus::Locked}, {4, EStatus::Locked}, {5, EStatus::Unlocked}, {9, EStatus::Unlocked}};
    for (const Case& c : cases) {
        profile->SetCurLevel(c.curLevel);
        EXPECT_EQ(table.GetMapData(2)->status, c.status) << "CurLevel " << c.curLevel;
        EXPECT_EQ(Badge(), c.status == EStatus::Unlocked) << "CurLevel " << c.curLevel;
    }
    // One check for each of the four level changes, including those to 4 and 9, which open nothing
    // new.
    EXPECT_EQ(checks, 4);
}

// Follows the badge through a whole sequence, so the order of the steps matters: each expectation
// builds on the maps notified so far, from 1 to 1 and 5, and then on map 6 and map 2 as they open.
TEST_F(MapManagerTest, ClaimedRewardMapsOpenAndTheBadgeStaysDownOnceSeen) {
    manager->SetDataChanged(false);
    manager->ClaimMap(5);
    EXPECT_EQ(table.GetMapData(5)->status, EStatus::Unlocked);
    EXPECT_TRUE(manager->DataChanged());
    EXPECT_TRUE(Badge());

    manager->ClearNotifyNewMapStatus();
    EXPECT_FALSE(Badge());
    EXPECT_EQ(manager->GetSaveData().notifiedMaps, (std::vector<int>{1, 5}))
        << "the selected map is not yet the player's";
    // A second claim is listed again and changes nothing else; a map already seen raises no badge.
    manager->ClaimMap(5);
    EXPECT_EQ(manager->GetSaveData().claimedMapIds, (std::vector<int>{5, 5}));
    EXPECT_EQ(table.GetMapData(5)->status, EStatus::Unlocked);
    EXPECT_FALSE(Badge());
    // The seasonal map was only lent by the one-time choice: once claimed and left, it is news.
    manager->ClaimMap(6);
    EXPECT_FALSE(Badge()) << "still selected";
    // Leaving map 6 turns it from selected to unlocked because it has been claimed. It is not yet
    // among the notified maps, so this selection raises the badge.
    ASSERT_TRUE(manager->SetCurMapId(1));
    EXPECT_EQ(table.GetMapData(6)->status, EStatus::Unlocked);
    EXPECT_TRUE(Badge());
    manager->ClearNotifyNewMapStatus();
    // The check only ever raises the badge: a newly opened map does, and it stays up until seen.
    profile->SetCurLevel(5);
    EXPECT_TRUE(Badge());
    // Level 6 opens no further map, yet the badge raised at level 5 must not be lowered by the new
    // check.
    profile->SetCurLevel(6);
    EXPECT_TRUE(Badge());
}

TEST_F(MapManagerTest, MapsOwedByTheDailyGiftAreClaimed) {
    DailyGiftManager& gifts = *DailyGiftManager::I();
    // Owed in a save of an earlier build: claimed once every record is loaded.
    gifts.SetData(R"({"claimCount":1,"lastClaimDay":-1,"owedMapIds":[5]})");
    // Called by hand here, and only after the gift record is set, since it reads the owed ids from
    // there. Taking them off the gift manager's list keeps a later load from claiming the same map
    // again.
    manager->OnAllDataLoaded();
    EXPECT_EQ(table.GetMapData(5)->status, EStatus::Unlocked);
    EXPECT_EQ(manager->GetSaveData().claimedMapIds, std::vector<int>{5});
    EXPECT_TRUE(gifts.OwedMapIds().empty());
}

// A refused selection returns false and reports one error, hence two errors for maps 2 and 42.
// Choosing the current map again returns true but raises no event.
TEST_F(MapManagerTest, SelectingAMap) {
    std::vector<int> raised;
    MapManager::OnCurMapIdChanged.Add([&](int id) { raised.push_back(id); });
    coretest::CoreFixture::ErrorCatcher errors;

    EXPECT_FALSE(manager->SetCurMapId(2)) << "locked until shown level 5 is won";
    EXPECT_FALSE(manager->SetCurMapId(42)) << "no such map";
    EXPECT_EQ(errors.errors.size(), 2u);
    EXPECT_TRUE(manager->SetCurMapId(6)) << "already selected";
    EXPECT_TRUE(raised.empty());

    manager->SetDataChanged(false);
    ASSERT_TRUE(manager->SetCurMapId(1));
    EXPECT_EQ(raised, std::vector<int>{1});
    EXPECT_TRUE(manager->DataChanged());
    // The seasonal map was given once; unclaimed, it goes back to locked.
    EXPECT_EQ(Statuses(),
              (std::vector{EStatus::Selected, EStatus::Locked, EStatus::Locked, EStatus::Locked}));

    // The same map that was refused above is accepted now that its level is won, and map 1 falls
    // back from selected to unlocked.
    profile->SetCurLevel(5);
    ASSERT_TRUE(manager->SetCurMapId(2));
    EXPECT_EQ(Statuses(),
              (std::vector{EStatus::Unlocked, EStatus::Selected, EStatus::Locked, EStatus::Locked}));
    EXPECT_EQ(raised, (std::vector<int>{1, 2}));
}

TEST(MapConfigSOTest, TablesRefuseMapsThatCannotBeShown) {
    const std::string meadow = "1\tMeadow\tDefault\t0\tUI/a\tlooks/Maps/meadow.json\n";
    const std::string festival = "6\tFestival\tReward\t0\tUI/d\tlooks/Maps/festival.json\n";
    struct Case {
        std::string rows;
        const char* column;
        int row;  // the file's line; 0 for the whole table
    };
    const Case cases[] = {
        {meadow + festival + "2\tCanyon\tCompleteLevel\t0\tUI/b\tlooks/Maps/canyon.json\n",
         "completeDisplayLevel", 4},
        {meadow + festival + "2\tCanyon\tLevel\t5\tUI/b\tlooks/Maps/canyon.json\n", "unlockType", 4},
        {meadow + festival + "2\tCanyon\tDefault\t0\tUI/b\tlooks/Maps/nowhere.json\n", "mapSpritePath", 4},
        {meadow + festival + "2\tCanyon\tDefault\t0\tUI/b\t\n", "mapSpritePath", 4},
        {meadow + festival + "2\t\tDefault\t0\tUI/b\tlooks/Maps/canyon.json\n", "displayName", 4},
        {meadow + festival + "1\tAgain\tDefault\t0\tUI/b\tlooks/Maps/canyon.json\n", "id", 4},
        {meadow, "id", 0},    // no seasonal map for a new profile
        {festival, "id", 0},  // no starting map
    };
    for (const Case& c : cases) {
        MapConfigSO bad;
        try {
            bad.LoadFromText(std::string(HEADER) + c.rows, "maps.tsv");
            // Reached only when the load did not throw. It records the failure and lets the loop
            // go on, so one run names every table that was wrongly accepted.
            ADD_FAILURE() << c.rows << " was accepted";
        } catch (const Oxbrace::ConfigTableError& e) {
            EXPECT_EQ(e.Column(), c.column) << e.what();
            EXPECT_EQ(e.Row(), c.row) << e.what();
        }
    }
    MapConfigSO shipped;
    ASSERT_NO_THROW(shipped.Load());
    // An ASSERT and not an EXPECT, because the next line uses the row. An unknown id such as 99
    // gives null instead of throwing.
    ASSERT_NE(shipped.GetMapData(MapManager::DEFAULT_MAP_ID), nullptr);
    EXPECT_EQ(shipped.GetMapData(MapManager::DEFAULT_MAP_ID)->unlockType, MapData::EUnlockType::Default);
    EXPECT_EQ(shipped.GetMapData(99), nullptr);
    for (const MapData& row : shipped.MapDatas()) EXPECT_NE(row.mapSprite, nullptr) << row.id;
}

}  // namespace
}  // namespace Quillfen
