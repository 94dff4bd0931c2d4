#include <gtest/gtest.h>

#include <string>

#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/TutorialManager.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/UserData.h"
#include "tests/e2e/GamePlayer.h"

namespace {

using e2e::DataFolder;
using e2e::GameRun;
using engine::PlatformEvent;
using Quillfen::EGameState;
using Quillfen::ETutorialStep;

bool WaitForGame(GameRun& run) {
    return run.RunUntil([&] {
        return run.GameSceneUp() && Quillfen::GameManager::I() &&
               run.IsActive("UIRoot/Menu/GameTutorialMenu/startButton");
    });
}

// The tutorial menu's start button, then the whole fight; returns the coins paid for it once the next
// army stands.
int FightFromTheTutorialMenu(e2e::GamePlayer& player, bool& won) {
    int before = Quillfen::UserData::I()->Coin();
    won = player.Fight("UIRoot/Menu/GameTutorialMenu/startButton");
    return Quillfen::UserData::I()->Coin() - before;
}

// A win at 0-based level L pays [L + 1, L + 5) x 100 plus half the two unit prices.
void ExpectWinPayout(int paid, int level) {
    int prices = Quillfen::CoinCalculator::GetUnitPrice(Quillfen::EUnitType::Melee) +
                 Quillfen::CoinCalculator::GetUnitPrice(Quillfen::EUnitType::Ranged);
    int hundreds = paid - prices / 2;
    EXPECT_EQ(hundreds % 100, 0) << paid;
    EXPECT_GE(hundreds / 100, level + 1) << paid;
    EXPECT_LT(hundreds / 100, level + 5) << paid;
}

TEST(BattleE2E, AFreshProfilePlaysTheTutorialByMouseMergesAndWinsTwoBattles) {
    DataFolder data;
    GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(WaitForGame(run));
    auto& profile = *Quillfen::UserData::I();
    auto& tutorial = *Quillfen::TutorialManager::I();
    ASSERT_EQ(profile.CurLevel(), 0);
    ASSERT_EQ(tutorial.TutorialStep(), ETutorialStep::BuyRanged);
    EXPECT_EQ(player.IdAt(12), "K1");
    EXPECT_EQ(player.IdAt(14), "V1");

    player.Click("UIRoot/Menu/GameTutorialMenu/buyRangedButton");
    EXPECT_EQ(player.IdAt(10), "V1");
    EXPECT_EQ(tutorial.TutorialStep(), ETutorialStep::MoveUnit);
    player.DragCell(12, 2);
    EXPECT_EQ(player.IdAt(2), "K1");
    EXPECT_EQ(tutorial.TutorialStep(), ETutorialStep::StartLevel1);

    bool won = false;
    int paid = FightFromTheTutorialMenu(player, won);
    ASSERT_TRUE(won) << "level 1 lost";
    ExpectWinPayout(paid, 0);
    EXPECT_EQ(profile.CurLevel(), 1);
    EXPECT_EQ(Quillfen::BattleManager::I()->BattleCount, 1);
    EXPECT_EQ(tutorial.TutorialStep(), ETutorialStep::BuyMelee);
    // Home again with the units back on their cells and the next level's army.
    EXPECT_EQ(player.IdAt(2), "K1");
    EXPECT_EQ(Quillfen::GameManager::I()->enemyGrid->GetAllUnits().size(), 3u);

    player.Click("UIRoot/Menu/GameTutorialMenu/buyMeleeButton");
    EXPECT_EQ(player.IdAt(12), "K1");
    EXPECT_EQ(tutorial.TutorialStep(), ETutorialStep::MergeUnit);
    player.DragCell(12, 2);
    EXPECT_EQ(player.IdAt(2), "K2");
    EXPECT_EQ(player.IdAt(12), "");
    EXPECT_TRUE(profile.IsUnitUnlocked("K2"));
    EXPECT_EQ(tutorial.TutorialStep(), ETutorialStep::StartLevel2);
    // The first swordsman of level 2 is celebrated; its popup covers the start button until OK.
    player.Click("UIRoot/Popup/MergeUnitPopup/card/okButton");
    ASSERT_TRUE(run.RunUntil([&] { return !run.IsActive("UIRoot/Popup/MergeUnitPopup"); }, 120))
        << "the new-unit popup did not close";

    paid = FightFromTheTutorialMenu(player, won);
    ASSERT_TRUE(won) << "level 2 lost";
    ExpectWinPayout(paid, 1);
    EXPECT_EQ(profile.CurLevel(), 2);
    EXPECT_EQ(tutorial.TutorialStep(), ETutorialStep::Completed);
    EXPECT_EQ(profile.GetPlayerGridData().ToGridString(), ",,K2,, ,,,, V1,,,,V1");
}

}  // namespace
