#include <gtest/gtest.h>

#include <string>

#include "framework/UI/UIManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/PlayerController.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/Define.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/PVP/PVPManager.h"
#include "tests/e2e/GamePlayer.h"

namespace {

using Quillfen::EGameMode;
using Quillfen::EGameState;
using UIName = Quillfen::Define::UIName;

bool HomeReady(e2e::GameRun& run) {
    return run.World().GetScene("Game") && !run.IsActive("UIRoot/AlwaysOnTop/LoadingUI") &&
           run.IsActive("UIRoot/Menu/GameMenu/buttonGroup/settingButton");
}

// The ladder in the whole game: it opens on reaching shown level 6, a fight spends energy and puts a
// campaign army up as the opponent, the won fight pays ladder points, and all of it is there again
// after a restart.
TEST(PVPE2E, TheLadderOpensAtLevelSixFightsAndIsKeptOverARestart) {
    e2e::DataFolder data;
    int points = 0;
    {
        e2e::GameRun run(data);
        e2e::GamePlayer player(run);
        ASSERT_TRUE(run.RunUntil([&] {
            return run.World().GetScene("Game") && !run.IsActive("UIRoot/AlwaysOnTop/LoadingUI") &&
                   run.IsActive("UIRoot/Menu/GameTutorialMenu/startButton");
        }));
        player.PlayThroughTheTutorial();
        ASSERT_TRUE(run.RunUntil([&] { return HomeReady(run); }, 600));
        auto& ladder = *Quillfen::PVPManager::I();
        auto& game = *Quillfen::GameManager::I();
        EXPECT_FALSE(ladder.IsUnlock());
        EXPECT_EQ(ladder.Energy(), Quillfen::PVPManager::MAX_ENERGY) << "the day's energy comes before opening";

        Quillfen::UserData::I()->SetCurLevel(Quillfen::PVPManager::UNLOCK_LEVEL);
        ASSERT_TRUE(ladder.IsUnlock());
        EXPECT_EQ(ladder.UserTopRankData().rank, Quillfen::PVPManager::INIT_RANK);

        const auto* units = Quillfen::MainManager::I()->unitConfigSO;
        for (const char* id : {"K8", "K8", "K8", "V8", "V8"})
            Quillfen::PlayerController::I()->SpawnPlayerUnit(*units->GetUnitData(id));
        ladder.FindEnemy();
        EXPECT_EQ(ladder.Energy(), 4);
        EXPECT_EQ(game.GameMode.Value(), EGameMode::PVP);
        EXPECT_FALSE(Oxbrace::UIManager::I()->IsSpecificViewShown(UIName::GAME_MENU)) << "the home menu stays up";
        EXPECT_FALSE(ladder.EnemyName().empty());

        Quillfen::BattleManager::I()->StartBattle();
        ASSERT_TRUE(run.RunUntil([&] { return game.GameState.Value() == EGameState::Win; }, 60 * 60))
            << "the ladder fight was not won";
        ladder.AddPoint(true, Quillfen::PVPManager::GetRewardPoint(true), true);
        points = ladder.Point();
        EXPECT_GE(points, 50);
        run.Quit();  // quitting saves
    }
    {
        e2e::GameRun run(data);
        ASSERT_TRUE(run.RunUntil([&] { return HomeReady(run); }));
        auto& ladder = *Quillfen::PVPManager::I();
        EXPECT_TRUE(ladder.IsUnlock());
        EXPECT_EQ(ladder.Energy(), 4) << "the same day gives no new energy";
        EXPECT_EQ(ladder.Point(), points);
        EXPECT_EQ(ladder.DisplayPoint(), points);
        EXPECT_EQ(ladder.UserTopRankData().rank, Quillfen::PVPManager::INIT_RANK - points / 5);
    }
}

}  // namespace
