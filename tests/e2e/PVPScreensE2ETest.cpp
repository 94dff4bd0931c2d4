#include <gtest/gtest.h>

#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/PlayerController.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/PVP/PVPManager.h"
#include "tests/e2e/GamePlayer.h"

namespace {

using Quillfen::EGameMode;
using Quillfen::EGameState;

constexpr const char* MENU = "UIRoot/Menu/GameMenu";
constexpr const char* LADDER = "UIRoot/Popup/PVPRankingPopup";

// The arena through its buttons: the home menu's Arena button, the mode choice, the ladder's fight
// button, the search, the count, the fight itself, the result's collect button, and home again with the
// ladder popup on top and the campaign level where it was.
TEST(PVPScreensE2E, TheArenaButtonLeadsToAFightAndBackHome) {
    e2e::DataFolder data;
    e2e::GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    ASSERT_TRUE(
        run.RunUntil([&] { return run.IsActive(std::string(MENU) + "/buttonGroup/pvpButton"); }, 600));

    auto& ladder = *Quillfen::PVPManager::I();
    auto& game = *Quillfen::GameManager::I();
    Quillfen::UserData* profile = Quillfen::UserData::I();
    profile->SetCurLevel(Quillfen::PVPManager::UNLOCK_LEVEL);
    ASSERT_TRUE(ladder.IsUnlock());
    const auto* units = Quillfen::MainManager::I()->unitConfigSO;
    for (const char* id : {"K10", "K10", "K10", "V10", "V10", "V10"})
        Quillfen::PlayerController::I()->SpawnPlayerUnit(*units->GetUnitData(id));
    const int level = profile->CurLevel();

    player.Click(std::string(MENU) + "/buttonGroup/pvpButton");
    player.Click("UIRoot/Popup/SelectModePopup/card/activeGroup/startButton");
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(std::string(LADDER) + "/card/fightButton"); }, 300));
    player.Click(std::string(LADDER) + "/card/fightButton");
    EXPECT_EQ(ladder.Energy(), Quillfen::PVPManager::MAX_ENERGY - 1);
    EXPECT_EQ(game.GameMode.Value(), EGameMode::PVP);
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive("UIRoot/Menu/PVPMatchingPopup"); }, 120));
    EXPECT_FALSE(run.IsActive(MENU)) << "the home menu leaves for the fight";

    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive("UIRoot/Menu/PVPMenu"); }, 60 * 10));
    ASSERT_TRUE(run.RunUntil([&] { return game.GameState.Value() != EGameState::Home; }, 60 * 12))
        << "the count never started the battle";
    EXPECT_TRUE(run.IsActive("UIRoot/Menu/PVPMenu/bar"));
    ASSERT_TRUE(run.RunUntil([&] { return game.GameState.Value() == EGameState::Win; }, 60 * 120))
        << "the ladder fight was not won";

    const int before = ladder.Point();
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive("UIRoot/Popup/PVPResultPopup/card/collectButton"); },
                             60 * 10));
    player.Click("UIRoot/Popup/PVPResultPopup/card/collectButton");
    ASSERT_TRUE(
        run.RunUntil([&] { return run.IsActive(std::string(LADDER) + "/card/fightButton"); }, 60 * 10));
    EXPECT_GE(ladder.Point(), before + 50);
    EXPECT_EQ(ladder.DisplayPoint(), ladder.Point());
    EXPECT_TRUE(run.IsActive(MENU));
    EXPECT_FALSE(run.IsActive("UIRoot/Menu/PVPMenu"));
    EXPECT_EQ(game.GameMode.Value(), EGameMode::Normal);
    EXPECT_EQ(profile->CurLevel(), level);
}

}  // namespace
