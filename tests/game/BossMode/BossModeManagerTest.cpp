/*
 * Checks the boss mode's record and the battle that feeds it. ClearBoss and ClaimReward move a
 * boss from not cleared through claimable to claimed; the manager saves just the ids and the popup
 * flag, and writes the resulting status into the table's rows, where the tests read it. The first
 * fixture makes a bare world with the manager in it, and the tests that use the manager load a
 * record with SetData first. The second runs the game scene and lets a real fight decide whether
 * the boss counts as beaten.
 */
#include "game/BossMode/BossModeManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/ConfigSO/ConfigTableError.h"
#include "game/BossMode/BossModeConfigSO.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "tests/game/Core/FlowFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/ProfileFixture.h"

namespace Quillfen {
namespace {

using EStatus = BossModeData::EStatus;

constexpr const char* HEADER = "bossId\tcoinReward\tunitIdReward\tenemyGridStr\n";

// Five bosses, as the boss screen lists them.
std::string FiveBosses() {
    // The row order gives the indexes the searches return: K4 is 0, V5 is 1, and so on to K8 at 4.
    // Each boss stands in cell 2 of its own army.
    return std::string(HEADER) +
           "K4\t100\tV3\t,,K4,, ,,,, ,,,,\n"
           "V5\t200\tK4\t,,V5,, ,,,, ,,,,\n"
           "K6\t300\tV5\t,,K6,, ,,,, ,,,,\n"
           "V7\t400\tK6\t,,V7,, ,,,, ,,,,\n"
           "K8\t500\tV7\t,,K8,, ,,,, ,,,,\n";
}

class BossModeTest : public testing::Test, protected Quillfen::testing_profile::ShippedTables {
protected:
    // The units come before the text, since boss, reward and army ids are checked against them
    // during the load. The world must exist before the manager's game object is created in it.
    BossModeTest() {
        bosses.SetUnitConfigSO(&units);
        bosses.LoadFromText(FiveBosses(), "bosses.tsv");
        world = std::make_unique<engine::World>();
        manager = MakeManager();
    }
    // The manager points to the table, so the world that owns it goes first; the event is static
    // and is emptied for the next test.
    ~BossModeTest() override {
        world.reset();
        BossModeManager::OnBossStatusChanged.Clear();
    }

    // Also serves the restart test, which puts a new manager on the same table in a new world.
    BossModeManager* MakeManager() {
        auto& m = engine::GameObject::Create("BossModeManager").AddComponent<BossModeManager>(&bosses);
        return &m;
    }
    std::vector<EStatus> Statuses() const {
        std::vector<EStatus> out;
        for (const BossModeData& row : bosses.BossModeDatas()) out.push_back(row.status);
        return out;
    }
    // Both searches as (found, index).
    std::pair<bool, int> Fightable() const {
        // Starting at -1 shows whether the search wrote the index at all: a search that finds
        // nothing must set it to the row count, here 5.
        int index = -1;
        bool found = manager->TryGetFirstCanFightBossIndex(index);
        return {found, index};
    }
    std::pair<bool, int> Claimable() const {
        int index = -1;
        bool found = manager->TryGetFirstCanClaimBossIndex(index);
        return {found, index};
    }

    BossModeConfigSO bosses;
    std::unique_ptr<engine::World> world;
    BossModeManager* manager = nullptr;
};

const EStatus N = EStatus::NotCleared, C = EStatus::CanClaim, X = EStatus::Claimed;

TEST_F(BossModeTest, StatusesAndSearchesFollowFightsAndChests) {
    manager->SetData("");
    EXPECT_EQ(Statuses(), (std::vector<EStatus>{N, N, N, N, N}));
    EXPECT_EQ(Fightable(), std::make_pair(true, 0));
    EXPECT_EQ(Claimable(), std::make_pair(false, 5));
    EXPECT_FALSE(manager->DataChanged());

    // Boss 2 beaten while boss 1 still stands.
    manager->ClearBoss("V5");
    // Bosses need not be beaten in order. V5 now has a chest at index 1, while the first boss to
    // fight is still K4 at index 0.
    EXPECT_EQ(Statuses(), (std::vector<EStatus>{N, C, N, N, N}));
    EXPECT_EQ(Claimable(), std::make_pair(true, 1));
    EXPECT_EQ(Fightable(), std::make_pair(true, 0));
    EXPECT_TRUE(manager->DataChanged());

    EXPECT_TRUE(manager->ClaimReward("V5"));
    EXPECT_EQ(Statuses(), (std::vector<EStatus>{N, X, N, N, N}));
    EXPECT_EQ(Claimable(), std::make_pair(false, 5));

    // V5 is already cleared and claimed, so these four leave nothing to fight, and the first chest
    // is K4's at index 0.
    for (const char* id : {"K4", "K6", "V7", "K8"}) manager->ClearBoss(id);
    EXPECT_EQ(Fightable(), std::make_pair(false, 5));
    EXPECT_EQ(Claimable(), std::make_pair(true, 0));
}

TEST_F(BossModeTest, AChestPaysOnceAndOnlyAfterItsBossFell) {
    manager->SetData("");
    manager->SetDataChanged(false);
    // A claim that comes too early returns false and leaves the record unmarked, whereas an id
    // that no row has throws, as the next test shows.
    EXPECT_FALSE(manager->ClaimReward("K4"));  // not beaten yet
    EXPECT_FALSE(manager->DataChanged());
    EXPECT_EQ(Statuses()[0], N);

    manager->ClearBoss("K4");
    EXPECT_TRUE(manager->ClaimReward("K4"));
    EXPECT_FALSE(manager->ClaimReward("K4"));
    // Beating it again must not put the opened chest back on offer.
    manager->ClearBoss("K4");
    EXPECT_EQ(Statuses()[0], X);
    // K4 was beaten twice but is listed once.
    EXPECT_EQ(manager->GetSaveData().clearedBossIds, std::vector<std::string>{"K4"});
    EXPECT_EQ(manager->GetSaveData().claimedBossIds, std::vector<std::string>{"K4"});
}

TEST_F(BossModeTest, AnIdNoRowHasIsRefusedBeforeAnythingIsRecorded) {
    manager->SetData("");
    // The plus turns each lambda into a plain function pointer; without it the two would have
    // different types and could not share a list. K1 is a unit but has no boss row.
    for (auto call : {+[](BossModeManager& m) { m.ClearBoss("K1"); },
                      +[](BossModeManager& m) { (void)m.ClaimReward("K1"); }}) {
        try {
            call(*manager);
            ADD_FAILURE() << "accepted";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("\"K1\""), std::string::npos) << error.what();
        }
    }
    EXPECT_FALSE(manager->DataChanged());
    EXPECT_TRUE(manager->GetSaveData().clearedBossIds.empty());
    EXPECT_TRUE(manager->GetSaveData().claimedBossIds.empty());
}

TEST_F(BossModeTest, TheRecordRoundTripsAndStatusesComeBackFromIt) {
    manager->SetData("");
    manager->ClearBoss("K6");
    manager->ClearBoss("K4");
    manager->ClaimReward("K4");
    manager->SetIsPopupOpened(true);
    std::string text = manager->GetData();
    // The ids stand in the order the bosses were beaten, not in table order.
    EXPECT_EQ(text, R"({"clearedBossIds":["K6","K4"],"claimedBossIds":["K4"],"isPopupOpened":true})");

    // A restart: the statuses are worked out again from the text alone.
    for (BossModeData& row : bosses.BossModeDatas()) row.status = N;
    world = std::make_unique<engine::World>();
    manager = MakeManager();
    // The table outlives the world, which is why its rows were set back to not cleared above; what
    // shows from here on must come from the text.
    manager->SetData(text);
    EXPECT_EQ(Statuses(), (std::vector<EStatus>{X, N, C, N, N}));
    EXPECT_TRUE(manager->IsPopupOpened());
    EXPECT_TRUE(manager->IsBossCleared("K6"));
    EXPECT_FALSE(manager->IsClaimedReward("K6"));

    // An empty text is a new record, and a text with a field missing keeps that field's default.
    manager->SetData("");
    EXPECT_EQ(Statuses(), (std::vector<EStatus>{N, N, N, N, N}));
    EXPECT_FALSE(manager->IsPopupOpened());
    manager->SetData(R"({"clearedBossIds":["V5"]})");
    EXPECT_EQ(Statuses(), (std::vector<EStatus>{N, C, N, N, N}));
    EXPECT_FALSE(manager->IsPopupOpened());
    // A number where a list belongs gives an empty list, and the popup flag beside it is still
    // read.
    manager->SetData(R"({"clearedBossIds":3,"isPopupOpened":true})");
    EXPECT_EQ(Statuses(), (std::vector<EStatus>{N, N, N, N, N}));
    EXPECT_TRUE(manager->IsPopupOpened());
}

TEST_F(BossModeTest, ThePopupFlagMarksTheRecordOnlyWhenItChanges) {
    manager->SetData("");
    // False is what a new record holds, so setting it again is no change to save.
    manager->SetIsPopupOpened(false);
    EXPECT_FALSE(manager->DataChanged());
    manager->SetIsPopupOpened(true);
    EXPECT_TRUE(manager->DataChanged());
}

TEST_F(BossModeTest, RowsAreFoundByBossIdAndAnUnknownIdIsNamed) {
    EXPECT_EQ(bosses.GetBossModeData("K6").coinReward, 300);
    EXPECT_EQ(*bosses.GetBossModeData("K6").enemyGridData.slotUnitDic.Find(2), "K6");
    try {
        (void)bosses.GetBossModeData("K9");
        ADD_FAILURE() << "found";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "boss table: no boss row has the id \"K9\" (5 rows)");
    }
}

TEST_F(BossModeTest, BadRowsStopTheLoadAtTheirCell) {
    struct Case {
        const char* name;
        std::string rows;
        const char* message;
    };
    // Rows and columns count from 1 and the header is row 1, so a fault in the first boss shows as
    // row 2; cells in a layout count from 0. Where two rows clash, the error points at the later
    // one and names the earlier.
    const Case cases[] = {
        {"no bosses", "", "bosses.tsv, row 2: the table has no rows"},
        {"boss not a unit", "K11\t1\tV1\t,,K1,, ,,,, ,,,,\n",
         "bosses.tsv, row 2, column 1 \"bossId\": \"K11\" is not in the unit table"},
        {"same boss twice", "K4\t1\tV1\t,,K4,, ,,,, ,,,,\nK4\t2\tV1\t,,K4,, ,,,, ,,,,\n",
         "bosses.tsv, row 3, column 1 \"bossId\": the boss id \"K4\" is already used in row 2"},
        {"reward not a unit", "K4\t1\tV11\t,,K4,, ,,,, ,,,,\n",
         "bosses.tsv, row 2, column 3 \"unitIdReward\": \"V11\" is not in the unit table"},
        {"negative coins", "K4\t-1\tV1\t,,K4,, ,,,, ,,,,\n",
         "bosses.tsv, row 2, column 2 \"coinReward\": the coin reward must not be negative"},
        {"empty army", "K4\t1\tV1\t,,,, ,,,, ,,,,\n",
         "bosses.tsv, row 2, column 4 \"enemyGridStr\": the layout holds no unit"},
        {"army names no unit", "K4\t1\tV1\t,,K44,, ,,,, ,,,,\n",
         "bosses.tsv, row 2, column 4 \"enemyGridStr\": cell 2 names \"K44\", which is not in the unit "
         "table"},
    };
    for (const auto& c : cases) {
        try {
            bosses.LoadFromText(std::string(HEADER) + c.rows, "bosses.tsv");
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const Oxbrace::ConfigTableError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.name;
        }
        EXPECT_EQ(bosses.BossModeDatas().size(), 5u) << c.name << ": the rows before stay";
    }
}

TEST_F(BossModeTest, TheShippedBossesLoadWithRisingRewards) {
    BossModeConfigSO shipped;
    shipped.SetUnitConfigSO(&units);
    shipped.Load();
    const auto& rows = shipped.BossModeDatas();
    ASSERT_EQ(rows.size(), 5u);
    // Each row is compared with the one before it, and equal rewards fail too.
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_GT(rows[i].coinReward, rows[i - 1].coinReward) << i;
    // The boss stands in its own army, so its figure is the one fought.
    for (const BossModeData& row : rows) {
        bool present = false;
        for (const auto& [slot, id] : row.enemyGridData.slotUnitDic) present = present || id == row.bossId;
        EXPECT_TRUE(present) << row.bossId;
    }
}

// The battle's end records a won boss fight, and only a won one.
class BossFightTest : public testing_flow::FlowFixture {
protected:
    BossFightTest() {
        bosses.SetUnitConfigSO(&units);
        bosses.LoadFromText(FiveBosses(), "bosses.tsv");
        manager = &engine::GameObject::Create("BossModeManager").AddComponent<BossModeManager>(&bosses);
        manager->SetData("");
        Quillfen::testing_main::CompleteMainScene();
        Frame();
    }
    // Advances single frames until the engine clock has passed the given seconds, give or take
    // rounding, and stops after 10000 frames if it does not get there.
    void RunGameSeconds(float seconds) {
        double until = engine::Time::Seconds() + seconds;
        for (int i = 0; i < 10000 && engine::Time::Seconds() < until - 1e-6; ++i) IdleFrames(1);
    }
    BossModeConfigSO bosses;
    BossModeManager* manager = nullptr;
};

TEST_F(BossFightTest, OnlyAWonFightClearsItsBoss) {
    // The loss comes first: a cleared boss stays cleared, so after a win the lost fight could no
    // longer show that it records nothing.
    for (bool playerWins : {false, true}) {
        game->SpawnLevel();
        game->SpawnBoss(bosses.GetBossModeData("V5"));
        battle->StartBattle();
        // Just past the one-second pre-battle, which leads straight into the fight as there are no
        // skills.
        RunGameSeconds(1.05f);
        ASSERT_EQ(game->GameState.Value(), EGameState::Battle);
        auto& losers = playerWins ? battle->EnemyUnits : battle->PlayerUnits;
        // A copy is walked, so the loop does not depend on what the battle does to its own list
        // while the units die.
        for (BaseUnit* unit : std::vector<BaseUnit*>(losers)) unit->GetHit(100'000'000);
        // Runs past the two seconds between the end of a fight and its result screen, so the next
        // pass starts with that delay behind it.
        RunGameSeconds(2.05f);
        EXPECT_EQ(manager->IsBossCleared("V5"), playerWins) << playerWins;
        EXPECT_EQ(bosses.GetBossModeData("V5").status, playerWins ? EStatus::CanClaim : EStatus::NotCleared);
    }
}

}  // namespace
}  // namespace Quillfen
