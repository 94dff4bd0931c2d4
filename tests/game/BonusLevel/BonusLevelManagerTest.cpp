/*
 * Checks the bonus level from its offer to its coins. Play takes the next table row, puts that
 * row's army and stat scale on the game, and fixes the coins each enemy is worth from a random win
 * payout; enemy deaths in the fight then add that share until the fight ends. The fixture runs the
 * whole game scene, so these deaths happen in a real battle. It records the running totals from
 * the static coin event, and seeds the random numbers so that the payout is known beforehand.
 */
#include "game/BonusLevel/BonusLevelManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "framework/ConfigSO/ConfigTableError.h"
#include "framework/Pool/Pool.h"
#include "game/BonusLevel/BonusLevelConfigSO.h"
#include "game/Core/Unit/PooledEffect.h"
#include "game/Main/CoinCalculator.h"
#include "tests/game/Core/FlowFixture.h"
#include "tests/game/Main/MainSceneKit.h"

namespace Quillfen {
namespace {

constexpr const char* HEADER = "id\tenemyGridStr\tstatScale\n";
constexpr const char* COIN_VFX = "Tests/BlastCoin";

// Three rows; the second has the six-unit army.
std::string ThreeRows() {
    // The armies hold 1, 6 and 2 units, so the size of the spawned army tells which row was
    // played.
    return std::string(HEADER) +
           "1\t,,K1,, ,,,, ,,,,\t0.5\n"
           "2\tK1,K1,K1,, ,,,, V1,V1,V1,,\t0.75\n"
           "3\t,K1,,K1, ,,,, ,,,,\t1\n";
}

class BonusLevelTest : public testing_flow::FlowFixture {
protected:
    // The effect template is registered before it is loaded for the manager, and the units are set
    // before the table text, whose army cells are checked against them.
    BonusLevelTest() {
        engine::Templates::Register(COIN_VFX, [](engine::Transform* parent) -> engine::GameObject& {
            auto& go = engine::GameObject::Create("BlastCoin", parent);
            go.AddComponent<PooledEffect>().TakeParts({.duration = 0.5f});
            return go;
        });
        bonusLevels.SetUnitConfigSO(&units);
        bonusLevels.LoadFromText(ThreeRows(), "bonus_levels.tsv");
        bonus = &engine::GameObject::Create("BonusLevelManager")
                     .AddComponent<BonusLevelManager>(
                         BonusLevelManager::Parts{.bonusLevelConfigSO = &bonusLevels,
                                                  .blastCoinVfxPf = engine::Templates::Load(COIN_VFX)});
        bonus->SetData("");
        coinKey =
            BonusLevelManager::OnCurCoinBunusChanged.Add([this](int coins) { coinEvents.push_back(coins); });
        Quillfen::testing_main::CompleteMainScene();
        Frame();  // the level's army
    }
    // The event is static and its listener writes to coinEvents, so it is emptied before that
    // vector goes.
    ~BonusLevelTest() override { BonusLevelManager::OnCurCoinBunusChanged.Clear(); }

    // Steps single frames until the engine clock has moved on by the given seconds. The small
    // margin keeps rounding from costing an extra frame, and the cap of 10000 frames ends the loop
    // if the clock stands still.
    void RunGameSeconds(float seconds) {
        double until = engine::Time::Seconds() + seconds;
        for (int i = 0; i < 10000 && engine::Time::Seconds() < until - 1e-6; ++i) IdleFrames(1);
    }
    // Plays the next row and returns the win payout it was given.
    int PlayWithKnownWinCoin(uint32_t seed) {
        // The payout is random, so it is drawn once here and the seed is then set again to make
        // Play draw the same number. This holds as long as Play uses no random number before its
        // payout.
        engine::Random::InitState(seed);
        int winCoin = CoinCalculator::GetWinCoin();
        engine::Random::InitState(seed);
        bonus->Play();
        return winCoin;
    }
    // The pre-battle lasts one second and without skills the fight follows at once, so 1.05
    // seconds is just past it. A failed ASSERT leaves this helper but not the test that called it.
    void StartAndReachBattle() {
        battle->StartBattle();
        RunGameSeconds(1.05f);
        ASSERT_EQ(game->GameState.Value(), EGameState::Battle);
    }
    static void Kill(BaseUnit* unit) { unit->GetHit(100'000'000); }
    size_t EffectsPlaying() const {
        return PoolManager::I()->GetPool(*engine::Templates::Load(COIN_VFX)).ActiveObjects().size();
    }

    BonusLevelConfigSO bonusLevels;
    BonusLevelManager* bonus = nullptr;
    std::vector<int> coinEvents;
    engine::ListenerKey coinKey;
};

TEST_F(BonusLevelTest, ThePerEnemyCoinsShareTwiceTheWinPayoutRoundedDown) {
    struct Case {
        int winCoin, units, perUnit;
    };
    // The payout is doubled before it is divided: 2 * 1150 / 6 is 383, while dividing first would
    // give 191 * 2 = 382. A payout of 1 among 3 units leaves nothing for each.
    for (const Case& c : {Case{1150, 6, 383}, Case{1000, 3, 666}, Case{900, 1, 1800}, Case{1, 3, 0}})
        EXPECT_EQ(BonusLevelManager::BonusPerUnit(c.winCoin, c.units), c.perUnit)
            << c.winCoin << "/" << c.units;
}

TEST_F(BonusLevelTest, PlaySetsUpTheRowsArmyAndMovesTheRecordOn) {
    profile->SetCurLevel(3);
    bonus->SetBonusLevelIndex(1);
    // Moving the index marked the record, so the mark is cleared to see Play set it.
    bonus->SetDataChanged(false);
    int winCoin = PlayWithKnownWinCoin(7);
    EXPECT_EQ(game->GameMode.Value(), EGameMode::Bonus);
    EXPECT_FLOAT_EQ(game->EnemyStatScale, 0.75f);
    EXPECT_EQ(game->enemyGrid->GetAllUnits().size(), 6u);
    EXPECT_EQ(bonus->BonusPerUnit(), 2 * winCoin / 6);
    EXPECT_EQ(bonus->CurCoinBonus(), 0);
    EXPECT_EQ(bonus->GetSaveData().lastNormalLevel, 3);
    EXPECT_EQ(bonus->BonusLevelIndex(), 2);
    EXPECT_TRUE(bonus->DataChanged());
    EXPECT_FALSE(bonus->IsShowBonusLevel());  // played at this level already
}

TEST_F(BonusLevelTest, TheRowsComeRoundAgainInOrder) {
    std::vector<int> played;
    for (int i = 0; i < 7; ++i) {
        bonus->Play();
        played.push_back(static_cast<int>(game->enemyGrid->GetAllUnits().size()));
        game->SpawnLevel();
    }
    EXPECT_EQ(played, (std::vector<int>{1, 6, 2, 1, 6, 2, 1}));
    // The index keeps counting and is not wrapped; the row follows from its remainder over the 3
    // rows. Index 300 gives the first row and so does -3, while -1 gives the last, where a plain
    // C++ remainder would be -1 and out of range.
    EXPECT_EQ(bonus->BonusLevelIndex(), 7);
    for (int index : {0, 3, 6, 300, -3}) EXPECT_EQ(bonusLevels.GetLevelBonusData(index).id, 1) << index;
    EXPECT_EQ(bonusLevels.GetLevelBonusData(-1).id, 3);
}

// Every fallen enemy adds its share until the fight ends, won or lost; the player's losses add nothing.
TEST_F(BonusLevelTest, EnemiesFallingAddCoinsUntilTheFightEnds) {
    struct Case {
        const char* name;
        int enemiesKilled;  // before the fight ends; all six end it won
        bool playerLoses;
    };
    for (const Case& c : {Case{"won", 6, false}, Case{"lost after two", 2, true}}) {
        // Play moves the index on, so each case sets it back to the six-unit row.
        bonus->SetBonusLevelIndex(1);
        int perUnit = BonusLevelManager::BonusPerUnit(PlayWithKnownWinCoin(11), 6);
        // Cleared after Play, so that just the totals from this fight are compared.
        coinEvents.clear();
        StartAndReachBattle();
        std::vector<BaseUnit*> enemies = battle->EnemyUnits, players = battle->PlayerUnits;

        Kill(players[0]);
        EXPECT_EQ(bonus->CurCoinBonus(), 0) << c.name;
        for (int i = 0; i < c.enemiesKilled; ++i) Kill(enemies[static_cast<size_t>(i)]);
        EXPECT_EQ(EffectsPlaying(), static_cast<size_t>(c.enemiesKilled)) << c.name;
        if (c.playerLoses)
            for (BaseUnit* unit : players) Kill(unit);
        EXPECT_EQ(game->GameState.Value(), c.playerLoses ? EGameState::Lose : EGameState::Win) << c.name;

        int collected = c.enemiesKilled * perUnit;
        EXPECT_EQ(bonus->CurCoinBonus(), collected) << c.name;
        std::vector<int> expected;
        // The event carries the total so far, not the share: at 383 a unit, two kills give 383 and
        // then 766.
        for (int i = 1; i <= c.enemiesKilled; ++i) expected.push_back(i * perUnit);
        EXPECT_EQ(coinEvents, expected) << c.name;

        // Ended: later deaths count for nothing, and the coins stay for the result screen.
        for (BaseUnit* unit : enemies)
            if (!unit->IsDead()) unit->Die();
        // In the lost case four enemies were still standing and have just died; in the won case
        // none was left.
        EXPECT_EQ(bonus->CurCoinBonus(), collected) << c.name;
        // Long enough for the half-second bursts to end and for the result screen, which comes two
        // seconds after the fight.
        RunGameSeconds(2.05f);
        EXPECT_EQ(bonus->CurCoinBonus(), collected) << c.name;
        EXPECT_EQ(EffectsPlaying(), 0u) << c.name << ": the bursts went back to their pool";
        game->SpawnLevel();
    }
}

TEST_F(BonusLevelTest, AFightSetUpButNeverFoughtCountsNothingLater) {
    bonus->Play();
    game->SpawnLevel();  // back home without fighting it
    StartAndReachBattle();
    // These are the normal level's enemies, in a battle begun after the bonus army was replaced,
    // so neither coins nor bursts may come of them.
    for (BaseUnit* unit : std::vector<BaseUnit*>(battle->EnemyUnits)) Kill(unit);
    EXPECT_EQ(bonus->CurCoinBonus(), 0);
    EXPECT_EQ(EffectsPlaying(), 0u);
}

TEST_F(BonusLevelTest, TheOfferComesBeforeEveryFourthLevelOncePerLevel) {
    struct Case {
        int lastNormalLevel;
        std::vector<bool> shownAtLevels0To8;
    };
    // Levels count from 0, so the fourth and eighth are 3 and 7. The offer is withheld just at the
    // level of the last bonus: with 7 on record, level 3 is offered again.
    const Case cases[] = {
        {0, {false, false, false, true, false, false, false, true, false}},
        {3, {false, false, false, false, false, false, false, true, false}},
        {7, {false, false, false, true, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        bonus->SetData("{\"lastNormalLevel\":" + std::to_string(c.lastNormalLevel) + "}");
        for (int level = 0; level <= 8; ++level) {
            profile->SetCurLevel(level);
            EXPECT_EQ(bonus->IsShowBonusLevel(), c.shownAtLevels0To8[static_cast<size_t>(level)])
                << "level " << level << ", last bonus at " << c.lastNormalLevel;
        }
    }
}

TEST_F(BonusLevelTest, TheRecordRoundTrips) {
    bonus->SetData(R"({"bonusLevelIndex":5,"lastNormalLevel":7})");
    EXPECT_EQ(bonus->BonusLevelIndex(), 5);
    EXPECT_EQ(bonus->GetSaveData().lastNormalLevel, 7);
    EXPECT_EQ(bonus->GetData(), R"({"bonusLevelIndex":5,"lastNormalLevel":7})");
    bonus->SetData("");
    EXPECT_EQ(bonus->GetData(), R"({"bonusLevelIndex":0,"lastNormalLevel":0})");
    bonus->SetDataChanged(false);
    bonus->SetBonusLevelIndex(0);
    EXPECT_FALSE(bonus->DataChanged());
    // A field of the wrong type falls back to its default without spoiling the others.
    bonus->SetData(R"({"bonusLevelIndex":"many","lastNormalLevel":3})");
    EXPECT_EQ(bonus->GetData(), R"({"bonusLevelIndex":0,"lastNormalLevel":3})");
}

TEST_F(BonusLevelTest, BadTablesStopTheLoadNamingFileAndRow) {
    struct Case {
        const char* name;
        std::string rows;
        const char* message;
    };
    // Rows and columns count from 1 with the header as row 1, so the first data row is row 2;
    // layout cells count from 0. K1 has 120 hit points, which times 1e+20 is the 1.2e+22 in the
    // message, far over the largest int.
    const Case cases[] = {
        {"no rows", "", "bonus_levels.tsv, row 2: the table has no rows"},
        {"army without units", "1\t,,K1,, ,,,, ,,,,\t1\n2\t,,,, ,,,, ,,,,\t1\n",
         "bonus_levels.tsv, row 3, column 2 \"enemyGridStr\": the layout holds no unit"},
        {"unknown unit", "1\t,,K0,, ,,,, ,,,,\t1\n",
         "bonus_levels.tsv, row 2, column 2 \"enemyGridStr\": cell 2 names \"K0\", which is not in the unit "
         "table"},
        {"zero scale", "1\t,,K1,, ,,,, ,,,,\t0\n",
         "bonus_levels.tsv, row 2, column 3 \"statScale\": the stat scale must be above 0"},
        {"scale past what a unit holds", "1\t,,K1,, ,,,, ,,,,\t99999999999999999999\n",
         "bonus_levels.tsv, row 2, column 3 \"statScale\": the stat scale 1e+20 gives unit \"K1\" 1.2e+22 "
         "hit points, more than a unit can hold (2147483647)"},
        {"same id twice", "1\t,,K1,, ,,,, ,,,,\t1\n1\t,,K1,, ,,,, ,,,,\t1\n",
         "bonus_levels.tsv, row 3, column 1 \"id\": the id \"1\" is already used in row 2"},
    };
    for (const auto& c : cases) {
        try {
            bonusLevels.LoadFromText(std::string(HEADER) + c.rows, "bonus_levels.tsv");
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const Oxbrace::ConfigTableError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.name;
        }
        // A refused text leaves the three rows loaded before it in place.
        EXPECT_EQ(bonusLevels.BonusLevelCount(), 3) << c.name;
    }
    BonusLevelConfigSO empty;
    EXPECT_THROW((void)empty.GetLevelBonusData(0), std::logic_error);

    BonusLevelConfigSO shipped;
    shipped.SetUnitConfigSO(&units);
    EXPECT_NO_THROW(shipped.Load());
    EXPECT_GE(shipped.BonusLevelCount(), 3);
}

}  // namespace
}  // namespace Quillfen
