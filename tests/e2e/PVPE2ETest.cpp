#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/time/WallClock.h"
#include "framework/UI/UIManager.h"
#include "game/Core/GameManager.h"
#include "game/Main/Define.h"
#include "game/Main/UserData.h"
#include "game/PVP/PVPManager.h"
#include "tests/e2e/GamePlayer.h"

namespace {

using Quillfen::EGameMode;
using UIName = Quillfen::Define::UIName;

bool HomeReady(e2e::GameRun& run) {
    return run.GameSceneUp() && run.IsActive("UIRoot/Menu/GameMenu/buttonGroup/settingButton");
}

// The ladder in the whole game: it opens on reaching shown level 6, a match spends energy and puts the
// opponent's army up, a won match pays ladder points, and all of it is there again after a restart.
TEST(PVPE2E, TheLadderOpensAtLevelSixFightsAndIsKeptOverARestart) {
    e2e::DataFolder data;
    // Both starts fall on one day, whenever the test runs.
    engine::ManualWallClock wallClock{engine::DateTime{2024, 6, 3, 10, 0, 0}};
    engine::Time::SetWallClock(&wallClock);
    struct ClockBack {
        ~ClockBack() { engine::Time::SetWallClock(nullptr); }
    } clockBack;
    int points = 0;
    {
        e2e::GameRun run(data);
        e2e::GamePlayer player(run);
        ASSERT_TRUE(player.ReachTheHomeMenu());
        ASSERT_TRUE(run.RunUntil([&] { return HomeReady(run); }, 600));
        auto& ladder = *Quillfen::PVPManager::I();
        auto& game = *Quillfen::GameManager::I();
        EXPECT_FALSE(ladder.IsUnlock());
        EXPECT_EQ(ladder.Energy(), Quillfen::PVPManager::MAX_ENERGY)
            << "the day's energy comes before opening";

        Quillfen::UserData::I()->SetCurLevel(Quillfen::PVPManager::UNLOCK_LEVEL);
        ASSERT_TRUE(ladder.IsUnlock());
        EXPECT_EQ(ladder.UserTopRankData().rank, Quillfen::PVPManager::INIT_RANK);

        ladder.FindEnemy();
        EXPECT_EQ(ladder.Energy(), 4);
        EXPECT_EQ(game.GameMode.Value(), EGameMode::PVP);
        EXPECT_FALSE(Oxbrace::UIManager::I()->IsSpecificViewShown(UIName::GAME_MENU))
            << "the home menu is left for the match";
        EXPECT_FALSE(ladder.EnemyName().empty());
        EXPECT_FALSE(ladder.EnemyGridData().ToGridString().empty());

        // What the result screen of a won match pays.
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
