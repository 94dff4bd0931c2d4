/*
 * Checks that achievement rows open, are claimed and are saved as the player's progress demands,
 * and that a table with an impossible row is refused. The status of a row is kept in the config
 * table itself: the manager rewrites it when the profile's level or owned units change, and the
 * tests read it back from there. The red dot badge follows from the same statuses. One fixture
 * drives the profile directly, the other merges units on the game scene's board. Both end the
 * world before the table that the manager points to.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "framework/ConfigSO/ConfigTableError.h"
#include "game/Achievement/AchievementConfigSO.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/UserData.h"
#include "game/RedDot/RedDotManager.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/game/Core/FlowFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/ProfileFixture.h"

namespace Quillfen {
namespace {

using EStatus = AchievementData::EStatus;

// An empty cell still needs its tab: the Level row below has two tabs together where unitId would
// stand.
constexpr const char* HEADER = "id\ttitle\treward\tcoinIconName\ttype\tunitId\tcompleteDisplayLevel\n";
constexpr const char* THREE_ROWS =
    "1\tWin level 3\t1000\tcoin\tLevel\t\t3\n"
    "2\tOwn a Longbowman\t800\tcoin\tUnit\tV3\t0\n"
    "3\tOwn a Knight\t2500\tcoin\tUnit\tK5\t0\n";

// The status lives in the table row, so the table alone is enough to look it up. An unknown id
// fails the test but lets it run on with Locked.
EStatus StatusIn(const AchievementConfigSO& table, int id) {
    for (const AchievementData& row : table.AchievementDatas())
        if (row.id == id) return row.status;
    ADD_FAILURE() << "no row " << id;
    return EStatus::Locked;
}

// A fresh profile on the shipped tables and the manager on a table of three rows: win shown level 3,
// own V3, own K5.
class AchievementManagerTest : public coretest::CoreFixture,
                               protected Quillfen::testing_profile::ShippedTables {
protected:
    AchievementManagerTest() {
        RedDotManager::Reset();
        // Unit ids are checked while the rows load, so the units must be set first.
        table.SetUnitConfigSO(&units);
        table.LoadFromText(std::string(HEADER) + THREE_ROWS, "achievements.tsv");
        auto& managers = engine::GameObject::Create("Managers");
        profile = &AddNewProfile(managers);
        manager = &managers.AddComponent<AchievementManager>(&table);
        manager->SetData("");
        Quillfen::testing_main::CompleteMainScene();
        Frame();  // Start: the manager listens to the profile
    }
    // The manager was given the table's address, so the world goes while the table still stands.
    // The red dots and the events are static and could carry listeners, such as the one counting
    // into a test's local variable, over to the next test.
    ~AchievementManagerTest() override {
        world.reset();
        RedDotManager::Reset();
        UserData::OnCurLevelChanged.Clear();
        UserData::OnUnlockedUnitsChanged.Clear();
        AchievementManager::OnCheckedAchievements.Clear();
    }

    EStatus StatusOf(int id) const { return StatusIn(table, id); }
    bool Badge() const { return RedDotManager::GetRedDotStatus(ERedDotType::Achievement); }

    AchievementConfigSO table;
    UserData* profile = nullptr;
    AchievementManager* manager = nullptr;
};

TEST_F(AchievementManagerTest, ALevelRowOpensOnceThatLevelIsWon) {
    int checks = 0;
    AchievementManager::OnCheckedAchievements.Add([&] { ++checks; });
    struct Case {
        int curLevel;
        EStatus status;
    };
    // CurLevel 2 is not enough for shown level 3 and CurLevel 3 is, so the row opens when CurLevel
    // reaches completeDisplayLevel.
    const Case cases[] = {
        {1, EStatus::Locked}, {2, EStatus::Locked}, {3, EStatus::CanClaim}, {4, EStatus::CanClaim}};
    for (const Case& c : cases) {
        profile->SetCurLevel(c.curLevel);
        EXPECT_EQ(StatusOf(1), c.status) << "CurLevel " << c.curLevel;
        EXPECT_EQ(Badge(), c.status == EStatus::CanClaim) << "CurLevel " << c.curLevel;
    }
    EXPECT_EQ(checks, 4);  // one recheck per level change
}

TEST_F(AchievementManagerTest, AUnitRowOpensWhenTheUnitIsFirstOwnedAndStaysOpen) {
    EXPECT_EQ(StatusOf(2), EStatus::Locked);
    profile->UnlockNewUnit("V3");
    EXPECT_EQ(StatusOf(2), EStatus::CanClaim);
    EXPECT_EQ(StatusOf(3), EStatus::Locked);
    EXPECT_TRUE(Badge());
}

// The game scene's board with the manager on the same rows: units are owned by merging them there.
class AchievementBoardTest : public testing_flow::FlowFixture {
protected:
    AchievementBoardTest() {
        RedDotManager::Reset();
        table.SetUnitConfigSO(&units);
        table.LoadFromText(std::string(HEADER) + THREE_ROWS, "achievements.tsv");
        {
            engine::World::BuildScope build(*world);
            manager = &main->gameObject().AddComponent<AchievementManager>(&table);
        }
        manager->SetData("");
        Quillfen::testing_main::CompleteMainScene();
        Frame();
    }
    ~AchievementBoardTest() override { world.reset(); }  // before the table the manager holds

    AchievementConfigSO table;
    AchievementManager* manager = nullptr;
};

// Owned once counts for good: the row stays open after the unit is merged into the next level and no
// longer stands on the board.
TEST_F(AchievementBoardTest, AUnitRowStaysOpenAfterTheUnitIsMergedAway) {
    // Cells count from 0 through three rows of five, so V2, V2 and V3 stand in cells 10, 11 and
    // 12. Placing the V3 this way does not unlock it; merging 10 into 11 does, and 11 into 12 then
    // makes V4.
    SetPlayerBoard(",,,, ,,,, V2,V2,V3,,");
    ASSERT_FALSE(profile->IsUnitUnlocked("V3"));
    DragCell(PlayerSlot(10), PlayerSlot(11));  // the first V3 of this profile
    ASSERT_EQ(PlayerIdAt(11), "V3");
    EXPECT_EQ(StatusIn(table, 2), EStatus::CanClaim);

    DragCell(PlayerSlot(11), PlayerSlot(12));
    ASSERT_EQ(PlayerIdAt(12), "V4");
    // The board holds no V3 any more, so the open status cannot come from the units standing on
    // it.
    EXPECT_EQ(SavedBoard().find("V3"), std::string::npos) << SavedBoard();
    EXPECT_EQ(StatusIn(table, 2), EStatus::CanClaim);
    EXPECT_TRUE(RedDotManager::GetRedDotStatus(ERedDotType::Achievement));
}

TEST_F(AchievementManagerTest, ClaimingTheOnlyClaimableRowTurnsTheBadgeOffAndOnlyOnce) {
    profile->UnlockNewUnit("V3");
    ASSERT_TRUE(Badge());
    // Cleared here so that the refused claims below can be seen to leave the record unmarked.
    manager->SetDataChanged(false);
    EXPECT_FALSE(manager->Claim(3)) << "locked";
    EXPECT_FALSE(manager->Claim(99)) << "no such row";
    EXPECT_FALSE(manager->DataChanged());

    EXPECT_TRUE(manager->Claim(2));
    EXPECT_FALSE(manager->Claim(2)) << "a second press must not pay again";
    EXPECT_EQ(StatusOf(2), EStatus::Claimed);
    EXPECT_FALSE(Badge());
    EXPECT_TRUE(manager->DataChanged());
    // Claimed ids are all that is saved; which other rows can be claimed is worked out again from
    // the profile on loading.
    EXPECT_EQ(manager->GetData(), "{\"claimedList\":[2]}");
}

TEST_F(AchievementManagerTest, LoadingWorksTheStatusesOutAgain) {
    profile->SetCurLevel(5);
    profile->UnlockNewUnit("V3");
    manager->SetData("{\"claimedList\":[1]}");
    EXPECT_EQ(StatusOf(1), EStatus::Claimed);
    EXPECT_EQ(StatusOf(2), EStatus::CanClaim);
    EXPECT_EQ(StatusOf(3), EStatus::Locked);
    EXPECT_TRUE(Badge());

    // Without the claim, row 1 falls back to what the profile has earned: CurLevel 5 is past 3, so
    // it can be claimed again.
    manager->SetData("");
    EXPECT_TRUE(manager->GetSaveData().claimedList.empty());
    EXPECT_EQ(StatusOf(1), EStatus::CanClaim);
}

TEST_F(AchievementManagerTest, TablesRefuseRowsThatCannotOpen) {
    struct Case {
        const char* row;
        const char* column;
    };
    const Case cases[] = {
        {"1\tOwn\t100\tcoin\tUnit\tZ9\t0\n", "unitId"},
        {"1\tOwn\t100\tcoin\tUnit\t\t0\n", "unitId"},
        {"1\tWin\t100\tcoin\tLevel\t\t0\n", "completeDisplayLevel"},
        {"1\tWin\t-5\tcoin\tLevel\t\t2\n", "reward"},
        {"1\tWin\t100\tcoin\tBoss\t\t2\n", "type"},
    };
    // Each row goes into a table of its own, and the error must name the column at fault.
    for (const Case& c : cases) {
        AchievementConfigSO bad;
        bad.SetUnitConfigSO(&units);
        try {
            bad.LoadFromText(std::string(HEADER) + c.row, "achievements.tsv");
            ADD_FAILURE() << c.row << " was accepted";
        } catch (const Oxbrace::ConfigTableError& e) {
            EXPECT_EQ(e.Column(), c.column) << e.what();
        }
    }
    AchievementConfigSO shipped;
    shipped.SetUnitConfigSO(&units);
    EXPECT_NO_THROW(shipped.Load());
}

}  // namespace
}  // namespace Quillfen
