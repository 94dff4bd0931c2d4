#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "framework/UI/UIManager.h"
#include "game/BossMode/BossModeConfigSO.h"
#include "game/BossMode/BossModeManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/PlayerController.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/Define.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "tests/e2e/GamePlayer.h"
#include "tests/e2e/PictureKit.h"

namespace {

using Quillfen::EGameMode;
using Quillfen::EGameState;
using UIName = Quillfen::Define::UIName;

const std::string MENU = "UIRoot/Menu/GameMenu/buttonGroup";
const std::string BOSS_POPUP = "UIRoot/Popup/BossModePopup";

int EnemiesStanding() {
    int count = 0;
    for (const auto& slot : Quillfen::GameManager::I()->enemyGrid->Slots())
        if (slot && slot->Unit()) ++count;
    return count;
}

// From the home menu's Boss button to the first boss's chest: the list offers the first boss, its
// fight puts the boss army up behind a warning, the Battle! button fights it, the won fight brings the
// list back with the chest waiting, and the chest pays its coins and unit once.
TEST(BossE2E, TheBossButtonLeadsToABossFightAndItsChest) {
    e2e::DataFolder data;
    e2e::GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    auto& ui = *Oxbrace::UIManager::I();
    auto& game = *Quillfen::GameManager::I();
    auto& profile = *Quillfen::UserData::I();
    auto& bosses = *Quillfen::BossModeManager::I();

    player.Click(MENU + "/bossButton");
    ASSERT_TRUE(ui.IsSpecificViewShown(UIName::BOSS_MODE_POPUP));
    EXPECT_TRUE(bosses.IsPopupOpened());
    player.Click(BOSS_POPUP + "/card/fightButton");
    EXPECT_EQ(game.GameMode.Value(), EGameMode::Boss);
    EXPECT_EQ(game.CurBossModeData.bossId, "K4");
    const Quillfen::BossModeData& first = bosses.GetBossModeConfigSO()->BossModeDatas().front();
    EXPECT_EQ(EnemiesStanding(), static_cast<int>(first.enemyGridData.slotUnitDic.Count()))
        << first.enemyGridStr;
    EXPECT_TRUE(ui.IsSpecificViewShown(UIName::BOSS_WARNING_POPUP));
    ASSERT_TRUE(run.RunUntil([&] { return !ui.IsSpecificViewShown(UIName::BOSS_WARNING_POPUP); }, 10 * 60))
        << "the warning never went";
    EXPECT_FALSE(run.IsActive(MENU + "/bossButton")) << "no boss list while a boss waits";

    // An army the first boss cannot stand against.
    const auto* units = Quillfen::MainManager::I()->unitConfigSO;
    for (const char* id : {"K8", "K8", "K8", "V8", "V8"})
        Quillfen::PlayerController::I()->SpawnPlayerUnit(*units->GetUnitData(id));

    const int level = profile.CurLevel();
    ASSERT_TRUE(player.Fight(MENU + "/startButton")) << "the boss fight was lost";
    EXPECT_TRUE(bosses.IsBossCleared("K4"));
    EXPECT_EQ(profile.CurLevel(), level) << "a boss fight leaves the campaign level";

    // After the fade the list is back, on the chest the boss left.
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(BOSS_POPUP + "/card/chestHighlightVFX"); }, 10 * 60))
        << "no boss list with a waiting chest after the won fight";
    EXPECT_EQ(game.GameMode.Value(), EGameMode::Normal);
    EXPECT_FALSE(run.IsActive(BOSS_POPUP + "/card/fightButton"));
    const int coin = profile.Coin();
    player.Click(BOSS_POPUP + "/card/chestButton");
    EXPECT_EQ(profile.Coin(), coin + 2500);
    EXPECT_TRUE(bosses.IsClaimedReward("K4"));
    ASSERT_TRUE(
        run.RunUntil([&] { return !ui.IsSpecificViewShown(UIName::BOSS_MODE_REWARD_POPUP); }, 10 * 60));
    EXPECT_EQ(profile.DisplayCoin(), profile.Coin());
    EXPECT_TRUE(run.IsActive(BOSS_POPUP + "/card/chestButton/chestOpen"));
    EXPECT_FALSE(ui.CanInteract()) << "input is still held after the chest";

    // The list now offers the second boss; closing it leaves the home menu usable.
    player.Click(BOSS_POPUP + "/card/rightButton");
    EXPECT_TRUE(run.IsActive(BOSS_POPUP + "/card/fightButton"));
    player.Click(BOSS_POPUP + "/card/closeButton");
    EXPECT_TRUE(run.RunUntil([&] { return !ui.IsSpecificViewShown(UIName::BOSS_MODE_POPUP); }, 120));
    EXPECT_TRUE(run.RunUntil([&] { return run.IsActive(MENU + "/startButton"); }, 120));
}

// The boss list's chest shows the unit it holds and how many: the count stands beside the unit's
// picture, clear of the figure, as the frame draws them.
TEST(BossE2E, TheChestsUnitCountStandsClearOfTheUnitsPicture) {
    e2e::DataFolder data;
    e2e::GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    player.Click(MENU + "/bossButton");
    player.Frames(60);
    engine::GameObject* image = run.World().FindByPath(BOSS_POPUP + "/card/rewards/unitRewardImage");
    engine::GameObject* count =
        run.World().FindByPath(BOSS_POPUP + "/card/rewards/unitRewardImage/unitRewardCount");
    ASSERT_TRUE(image && count);
    const engine::Rect area = *engine::UISystem::ScreenRectOf(*image);
    const auto figure = e2e::Picture::Of(run.Platform().Backend().LastFrame(), area).InkIn(area);
    const auto text = count->GetComponent<engine::Label>()->DrawnTextBounds();
    ASSERT_TRUE(figure && text);
    EXPECT_FALSE(figure->Overlaps(*text))
        << "\"x1\" at (" << text->x << ", " << text->y << " " << text->width << "x" << text->height
        << ") over the figure at (" << figure->x << ", " << figure->y << " " << figure->width << "x"
        << figure->height << ")";
}

}  // namespace
