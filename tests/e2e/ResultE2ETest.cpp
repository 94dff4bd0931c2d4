/*
 * Plays one battle through the running game, from the home state to the result popup and back
 * home. The managers are reached through their singletons, so nothing is read until the scene and
 * those managers are up. Level and coins are noted before the steps that change them, and the
 * later checks compare against those notes. The battle may end in a win or a loss, and the
 * expected level follows whichever came.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/PlatformEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/Slot.h"
#include "game/Main/Define.h"
#include "game/Main/UserData.h"
#include "game/UI/Result/ResultPopup.h"
#include "tests/e2e/GameRun.h"

namespace {

using Quillfen::EGameState;

int EnemiesStanding() {
    int count = 0;
    for (const auto& slot : Quillfen::GameManager::I()->enemyGrid->Slots())
        if (slot && slot->Unit()) ++count;
    return count;
}

// A battle's end brings up the result popup; its collect pays the shown reward and the next army
// stands on the board once the screen has faded back in.
TEST(ResultE2E, TheEndOfABattleOpensTheResultPopupWhichPaysAndSpawnsTheNextArmy) {
    e2e::DataFolder data;
    e2e::GameRun run(data);
    ASSERT_TRUE(run.RunUntil(
        [&] { return run.GameSceneUp() && Quillfen::GameManager::I() && Quillfen::BattleManager::I(); }));
    auto& game = *Quillfen::GameManager::I();
    auto& profile = *Quillfen::UserData::I();
    auto& ui = *Oxbrace::UIManager::I();
    ASSERT_EQ(game.GameState.Value(), EGameState::Home);
    const int level = profile.CurLevel();

    Quillfen::BattleManager::I()->StartBattle();
    Oxbrace::BaseUIView* view = nullptr;
    // The wait also fills `view`, which the cast below relies on; the limit is 9000 frames.
    ASSERT_TRUE(run.RunUntil(
        [&] { return ui.IsSpecificViewShown(Quillfen::Define::UIName::RESULT_POPUP, &view); }, 150 * 60))
        << "no result popup after the battle";
    const bool won = game.GameState.Value() == EGameState::Win;
    EXPECT_TRUE(won || game.GameState.Value() == EGameState::Lose);
    auto& popup = *static_cast<Quillfen::ResultPopup*>(view);
    EXPECT_GT(popup.RewardCoin(), 0);
    // Read after the battle but before the press, so the difference measured later is what
    // collecting paid.
    const int coin = profile.Coin();

    const std::string collect = "UIRoot/Popup/ResultPopup/card/collectButton";
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(collect); }, 10 * 60));
    // The condition is never true, so all 30 frames run; the button's centre is measured only
    // afterwards, when it no longer moves.
    run.RunUntil([] { return false; }, 30);  // the popup has finished growing
    engine::Vec2 at =
        run.World().FindByPath(collect)->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    for (auto kind : {engine::PlatformEvent::Kind::PointerDown, engine::PlatformEvent::Kind::PointerUp}) {
        engine::PlatformEvent e;
        e.kind = kind;
        e.position = at;
        run.Platform().Push(e);
        // Two frames pass after each event, so the press and the release are not handled in the
        // same frame.
        run.RunUntil([] { return false; }, 2);
    }
    EXPECT_EQ(profile.Coin(), coin + popup.RewardCoin());

    ASSERT_TRUE(run.RunUntil(
        [&] {
            return game.GameState.Value() == EGameState::Home &&
                   !ui.IsSpecificViewShown(Quillfen::Define::UIName::RESULT_POPUP) &&
                   !ui.IsSpecificViewShown(Quillfen::Define::UIName::FADER_UI);
        },
        10 * 60));
    EXPECT_EQ(profile.DisplayCoin(), profile.Coin());
    // A win at level 3 must leave 4, a loss 3.
    EXPECT_EQ(profile.CurLevel(), level + (won ? 1 : 0));
    EXPECT_GT(EnemiesStanding(), 0);
    EXPECT_FALSE(ui.CanInteract());  // true would mean input is still blocked
}

}  // namespace
