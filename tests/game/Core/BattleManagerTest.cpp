#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/Core/BonusLevelData.h"
#include "game/Core/BossModeData.h"
#include "game/Main/Define.h"
#include "game/Skill/BaseSkillLogic.h"
#include "game/Skill/SkillConfigSO.h"
#include "game/Skill/SkillManager.h"
#include "tests/game/Core/FlowFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Skill/SkillKit.h"

namespace Quillfen {
namespace {

using skilltest::FakeSkill;

class BattleManagerTest : public testing_flow::FlowFixture {
protected:
    BattleManagerTest() {
        {
            // The skill owner holds the table that UseSkills fills; the scene's other managers join it.
            engine::World::BuildScope build(*world);
            engine::GameObject::Create("SkillManager").AddComponent<SkillManager>(&skillTable);
        }
        Quillfen::testing_main::CompleteMainScene();
        Frame();  // Start: the level's army and the saved board
        stateKey = game->GameState.OnValueChanged.Add([this](EGameState s) { states.push_back(s); });
        resultKey = Oxbrace::UIManager::OnOpenedView.Add([this](Oxbrace::BaseUIView* view) {
            if (view->Identifier == Define::UIName::RESULT_POPUP) ++resultScreens;
        });
        deadKey = BattleManager::OnUnitDeadCountChanged.Add(
            [this](int p, int e) { deadCounts.emplace_back(p, e); });
    }
    // The listeners above write to this test's members, which must outlive the world's end.
    ~BattleManagerTest() override { world.reset(); }

    // The skill owner with `count` unlocked skills on the fake logic, in row order; each ends when the test
    // says so.
    std::vector<FakeSkill*> UseSkills(int count) {
        skilltest::RegisterFakeSkill();
        std::string tsv = skilltest::SkillHeader();
        std::string unlocked;
        for (int id = 1; id <= count; ++id) {
            tsv +=
                std::to_string(id) + "\tSkill\td\t10\t0\t0\t100\t10\t1\ti\t" + skilltest::FAKE_SKILL + "\n";
            unlocked += (id > 1 ? "," : "") + std::to_string(id);
        }
        skillTable.LoadFromText(tsv, "skills.tsv");
        SkillManager* owner = SkillManager::I();  // the test's, handed its table when made
        owner->SetData("{\"unlockedSkills\":[" + unlocked + "]}");
        Frame();
        std::vector<FakeSkill*> logics;
        for (BaseSkillLogic* logic : owner->GetSkillLogics(false)) {
            logics.push_back(dynamic_cast<FakeSkill*>(logic));
            if (logics.back()) logics.back()->finishAtOnce = false;
        }
        EXPECT_EQ(logics.size(), static_cast<size_t>(count));
        return logics;
    }
    void RunGameSeconds(float seconds) {
        double until = engine::Time::Seconds() + seconds;
        for (int i = 0; i < 10000 && engine::Time::Seconds() < until - 1e-6; ++i) IdleFrames(1);
    }
    // From StartBattle to the fight, with no skills.
    void StartAndReachBattle() {
        battle->StartBattle();
        RunGameSeconds(1.05f);
        ASSERT_EQ(game->GameState.Value(), EGameState::Battle);
    }
    static void Kill(BaseUnit* unit) { unit->GetHit(1'000'000); }

    std::vector<EGameState> states;
    std::vector<std::pair<int, int>> deadCounts;
    SkillConfigSO skillTable;
    int resultScreens = 0;
    engine::ListenerKey stateKey, resultKey, deadKey;
};

using S = EGameState;

TEST_F(BattleManagerTest, WithoutSkillsThePreBattleLeadsStraightIntoTheFight) {
    battle->StartBattle();
    EXPECT_EQ(states, std::vector<S>{S::PreBattle});
    EXPECT_EQ(battle->BattleCount, 1);
    EXPECT_EQ(battle->PlayerUnits.size(), 2u);  // the new profile's K1 and V1
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    // At 0.9 seconds the pre-battle is still on; the further 0.15 brings the total to 1.05 and
    // past its one second.
    RunGameSeconds(0.9f);
    EXPECT_EQ(game->GameState.Value(), S::PreBattle);
    RunGameSeconds(0.15f);
    // The skill phase passed in the frame it began.
    EXPECT_EQ(states, (std::vector<S>{S::PreBattle, S::Skill, S::Battle}));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), Define::BATTLE_TIME_SCALE);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7);  // zoomed in over the pre-battle second
}

TEST_F(BattleManagerTest, TheSkillPhaseWaitsForEverySkillInTurn) {
    std::vector<FakeSkill*> logics = UseSkills(2);
    FakeSkill& first = *logics[0];
    FakeSkill& second = *logics[1];
    battle->StartBattle();
    RunGameSeconds(1.05f);
    EXPECT_EQ(game->GameState.Value(), S::Skill);
    EXPECT_EQ(first.activations, 1);
    EXPECT_EQ(second.activations, 1);  // all activated at once, on the whole enemy army
    EXPECT_EQ(first.lastArmySize, battle->EnemyUnits.size());

    second.SetIsDone(true);
    IdleFrames(3);
    EXPECT_EQ(game->GameState.Value(), S::Skill);
    first.SetIsDone(true);
    IdleFrames(1);
    EXPECT_EQ(game->GameState.Value(), S::Battle);

    // The in-battle offer runs the skills again, locked ones included, and comes back to the fight.
    battle->UseSkill(true);
    EXPECT_EQ(game->GameState.Value(), S::Skill);
    EXPECT_EQ(first.activations, 2);
    first.SetIsDone(true);
    second.SetIsDone(true);
    IdleFrames(1);
    EXPECT_EQ(game->GameState.Value(), S::Battle);
}

TEST_F(BattleManagerTest, AnArmyKilledBySkillsLosesDuringTheSkillPhase) {
    FakeSkill& skill = *UseSkills(1)[0];
    battle->StartBattle();
    RunGameSeconds(1.05f);
    ASSERT_EQ(game->GameState.Value(), S::Skill);
    skill.KillAll();
    EXPECT_EQ(game->GameState.Value(), S::Win);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    skill.SetIsDone(true);
    IdleFrames(2);
    EXPECT_EQ(game->GameState.Value(), S::Win);  // the finished skill phase does not go on to Battle
    EXPECT_EQ(battle->EnemyDeadCount, static_cast<int>(battle->EnemyUnits.size()));
}

// A battle with an empty side would never end by the count of deaths.
TEST_F(BattleManagerTest, AnEmptySideEndsTheBattleAtOnce) {
    struct Case {
        const char* player;
        const char* enemy;
        S result;
    };
    const Case cases[] = {
        {",,,, ,,,, ,,K1,,", ",,,, ,,,, ,,,,", S::Win},
        {",,,, ,,,, ,,,,", ",,,, ,,,, ,,K1,,", S::Lose},
        {",,,, ,,,, ,,,,", ",,,, ,,,, ,,,,", S::Lose},
    };
    for (const Case& c : cases) {
        game->SpawnLevel();
        SetPlayerBoard(c.player);
        SetEnemyBoard(c.enemy);
        resultScreens = 0;
        battle->StartBattle();
        EXPECT_EQ(game->GameState.Value(), c.result) << c.player << " / " << c.enemy;
        EXPECT_EQ(battle->IsPlayerWin, c.result == S::Win);
        RunGameSeconds(2.05f);
        EXPECT_EQ(resultScreens, 1);
        Oxbrace::UIManager::I()->Close(Define::UIName::RESULT_POPUP);  // as its collect takes it away
    }
}

TEST_F(BattleManagerTest, TheFirstDeathThatCompletesASideEndsItAndLaterOnesAreNotCounted) {
    SetPlayerBoard(",,,, ,,,, K1,K1,V1,,");
    SetEnemyBoard(",,,, ,,,, ,,K1,,");
    StartAndReachBattle();
    BaseUnit* enemy = battle->EnemyUnits[0];
    // In one frame: a player unit, the last enemy, then two more player units.
    Kill(battle->PlayerUnits[0]);
    Kill(enemy);
    Kill(battle->PlayerUnits[1]);
    Kill(battle->PlayerUnits[2]);
    EXPECT_EQ(game->GameState.Value(), S::Win);
    EXPECT_TRUE(battle->IsPlayerWin);
    EXPECT_EQ(battle->PlayerDeadCount, 1);
    EXPECT_EQ(battle->EnemyDeadCount, 1);
    EXPECT_EQ(deadCounts, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}}));
}

TEST_F(BattleManagerTest, DeathsCountForTheUnitsOwnSideAndOnlyInTheArmies) {
    SetPlayerBoard(",,,, ,,,, K1,K1,,,");
    SetEnemyBoard(",,,, ,,,, K1,K1,,,");
    StartAndReachBattle();
    // A unit of neither army: an enemy made after the battle began, standing on no board.
    BaseUnit& stray = units.GetUnitData("K1")->CreateUnit(false);
    stray.GetHit(1'000'000);
    BaseUnit& strayPlayer = units.GetUnitData("K1")->CreateUnit(true);
    strayPlayer.GetHit(1'000'000);
    EXPECT_EQ(battle->PlayerDeadCount, 0);
    EXPECT_EQ(battle->EnemyDeadCount, 0);
    EXPECT_TRUE(deadCounts.empty());

    // Real members of the army still count after the strays, and the second death completes the
    // side of two.
    Kill(battle->PlayerUnits[0]);
    EXPECT_EQ(battle->PlayerDeadCount, 1);
    Kill(battle->PlayerUnits[1]);
    EXPECT_EQ(game->GameState.Value(), S::Lose);
    EXPECT_FALSE(battle->IsPlayerWin);
}

TEST_F(BattleManagerTest, TheEndZoomsOutAndOpensTheResultTwoSecondsLater) {
    SetEnemyBoard(",,,, ,,,, ,,K1,,");
    StartAndReachBattle();
    Kill(battle->EnemyUnits[0]);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_GT(battle->EndBattleTime(), battle->StartBattleTime());
    RunGameSeconds(1.9f);
    EXPECT_EQ(resultScreens, 0);
    RunGameSeconds(0.15f);
    EXPECT_EQ(resultScreens, 1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 8);
}

TEST_F(BattleManagerTest, StartingAgainWhileABattleRunsChangesNothing) {
    // Two enemies, so that one death can be counted without ending the battle.
    SetEnemyBoard(",,,, ,,,, K1,K1,,,");
    battle->StartBattle();
    battle->StartBattle();
    EXPECT_EQ(battle->BattleCount, 1);
    RunGameSeconds(1.05f);
    // Tried once more during the fight, since the first repeat fell in the pre-battle. A second
    // subscription would make the one death below count twice.
    battle->StartBattle();
    Kill(battle->EnemyUnits[0]);
    EXPECT_EQ(battle->EnemyDeadCount, 1);  // one subscription, one count
    EXPECT_EQ(game->GameState.Value(), S::Battle);
}

// Give-up from every phase: home at time scale 1, the camera at its home size, the army of the level
// spawned again, no later death counted and no routine of the old battle acting afterwards.
TEST_F(BattleManagerTest, GivingUpAtEachPhase) {
    struct Case {
        const char* name;
        S phase;
    };
    const Case cases[] = {{"home", S::Home},   {"pre-battle", S::PreBattle},
                          {"skill", S::Skill}, {"battle", S::Battle},
                          {"win", S::Win},     {"lose", S::Lose}};
    FakeSkill& skill = *UseSkills(1)[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->SpawnLevel();
        SetPlayerBoard(",,,, ,,,, K1,K1,,,");
        SetEnemyBoard(",,,, ,,,, K1,K1,,,");
        game->SpawnPVP(Layout(",,,, ,,,, K1,K1,,,"));
        if (c.phase != S::Home) battle->StartBattle();
        if (c.phase == S::PreBattle) RunGameSeconds(0.5f);
        if (c.phase == S::Skill || c.phase == S::Battle || c.phase == S::Win || c.phase == S::Lose)
            RunGameSeconds(1.05f);
        if (c.phase == S::Battle || c.phase == S::Win || c.phase == S::Lose) {
            skill.SetIsDone(true);
            IdleFrames(1);
        }
        if (c.phase == S::Win) Kill(battle->EnemyUnits[0]), Kill(battle->EnemyUnits[1]);
        if (c.phase == S::Lose) Kill(battle->PlayerUnits[0]), Kill(battle->PlayerUnits[1]);
        ASSERT_EQ(game->GameState.Value(), c.phase);
        int deadBefore = battle->PlayerDeadCount;

        battle->Surrender();
        if (c.phase == S::Win || c.phase == S::Lose) {
            EXPECT_EQ(game->GameState.Value(), c.phase);  // a finished battle is not given up
            EXPECT_EQ(game->GameMode.Value(), EGameMode::PVP);
        } else {
            EXPECT_EQ(game->GameState.Value(), S::Home);
            EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
            EXPECT_FLOAT_EQ(camera->orthographicSize, 8);
            EXPECT_EQ(game->GameMode.Value(), EGameMode::Normal);
            EXPECT_EQ(game->LastGameMode.Value(), EGameMode::PVP);
            skill.SetIsDone(true);
            RunGameSeconds(2.5f);
            EXPECT_EQ(game->GameState.Value(), S::Home);  // neither the pre-battle nor the skills move on
            EXPECT_FLOAT_EQ(camera->orthographicSize, 8);
            if (!battle->PlayerUnits.empty()) {
                battle->PlayerUnits[0]->Die();
                EXPECT_EQ(battle->PlayerDeadCount, deadBefore);
            }
        }
        RunGameSeconds(2.5f);
        if (game->GameState.Value() != S::Home) game->SpawnLevel();
    }
}

TEST_F(BattleManagerTest, NearestTargetTakesTheFirstInArmyOrderAmongEqualDistances) {
    SetPlayerBoard(",,K1,, ,,,, ,,,,");
    // Enemy cells 11 and 13 stand either side of the player's cell 2, at the same distance.
    SetEnemyBoard(",,,, ,,,, ,K1,,K1,");
    battle->StartBattle();
    BaseUnit& player = *battle->PlayerUnits[0];
    // The order of the army decides a tie, and cell 11 comes before cell 13. No frame runs in this
    // test, so the units still stand at equal distances.
    ASSERT_EQ(battle->EnemyUnits.size(), 2u);
    EXPECT_EQ(battle->GetNearestTarget(player), EnemySlot(11).Unit());
    Kill(EnemySlot(11).Unit());
    // Dead units stay in the army list but are passed over, so the second unit is now the nearest;
    // with both dead there is no target.
    EXPECT_EQ(battle->GetNearestTarget(player), EnemySlot(13).Unit());
    EXPECT_EQ(battle->GetNearestTarget(*EnemySlot(13).Unit()), &player);
    Kill(EnemySlot(13).Unit());
    EXPECT_EQ(battle->GetNearestTarget(player), nullptr);
}

TEST_F(BattleManagerTest, LastGameModeHoldsTheModeOfTheFightBefore) {
    BossModeData boss;
    boss.bossId = "K5";
    boss.enemyGridData = Layout(",,K5,, ,,,, ,,,,");
    BonusLevelData bonus;
    bonus.statScale = 1.5f;
    bonus.enemyGridData = Layout(",,,, ,,,, K2,,,,");
    struct Step {
        const char* spawn;
        EGameMode mode;
        EGameMode last;
        float scale;
    };
    // The last mode is the one directly before, not the last special one: the second pvp follows a
    // level and so expects Normal, while bonus straight after pvp expects PVP. Boss and PVP fights
    // use scale 1, and the other two take it from their data.
    const Step steps[] = {
        {"level", EGameMode::Normal, EGameMode::Normal, levels.GetLevelData(0)->statScale},
        {"boss", EGameMode::Boss, EGameMode::Normal, 1},
        {"level", EGameMode::Normal, EGameMode::Boss, levels.GetLevelData(0)->statScale},
        {"pvp", EGameMode::PVP, EGameMode::Normal, 1},
        {"bonus", EGameMode::Bonus, EGameMode::PVP, 1.5f},
        {"level", EGameMode::Normal, EGameMode::Bonus, levels.GetLevelData(0)->statScale},
        {"pvp", EGameMode::PVP, EGameMode::Normal, 1},
        {"level", EGameMode::Normal, EGameMode::PVP, levels.GetLevelData(0)->statScale},
    };
    std::vector<EGameMode> announced;
    GameManager::OnSpawnedEnemy.Add([&](EGameMode m) { announced.push_back(m); });
    for (const Step& s : steps) {
        std::string spawn = s.spawn;
        if (spawn == "level") game->SpawnLevel();
        if (spawn == "boss") game->SpawnBoss(boss);
        if (spawn == "pvp") game->SpawnPVP(Layout(",,,, ,V3,,, ,,,,"));
        if (spawn == "bonus") game->SpawnBonus(bonus);
        EXPECT_EQ(game->GameMode.Value(), s.mode) << spawn;
        EXPECT_EQ(game->LastGameMode.Value(), s.last) << spawn;
        EXPECT_FLOAT_EQ(game->EnemyStatScale, s.scale) << spawn;
        // Guards the [0] below. The unit itself is checked too, as the new scale must be in place
        // when the army is created.
        ASSERT_FALSE(enemyGrid->GetAllUnits().empty());
        EXPECT_FLOAT_EQ(enemyGrid->GetAllUnits()[0]->StatScale(), s.scale) << spawn;
        EXPECT_EQ(announced.back(), s.mode);
    }
    EXPECT_EQ(game->CurBossModeData.bossId, "K5");  // kept after the boss fight
}

}  // namespace
}  // namespace Quillfen
