#include <gtest/gtest.h>

#include "game/Core/TutorialManager.h"
#include "game/Main/UserData.h"
#include "tests/e2e/GamePlayer.h"

namespace {

using e2e::DataFolder;
using e2e::GameRun;
using Quillfen::ETutorialStep;

// The game closed after the second tutorial win had moved the profile to the third level, but before
// that level's army stood: the next start finishes the tutorial on the army's spawn, which opens the
// home menu, and then opens the home menu of a finished tutorial. The player sees one home menu.
TEST(ViewsE2E, AStartBetweenTheLastTutorialWinAndTheNextArmyShowsOneHomeMenu) {
    DataFolder data;
    {
        GameRun run(data);
        e2e::GamePlayer player(run);
        ASSERT_TRUE(player.ReachTheTutorialMenu());
        Quillfen::UserData::I()->SetCurLevel(2);
        Quillfen::TutorialManager::I()->SetTutorialStep(ETutorialStep::StartLevel2);
        run.Quit();  // quitting saves
    }
    GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(run.RunUntil(
        [&] { return run.GameSceneUp() && run.IsActive("UIRoot/Menu/GameMenu/buttonGroup/startButton"); }));
    player.Frames(30);
    EXPECT_EQ(Quillfen::TutorialManager::I()->TutorialStep(), ETutorialStep::Completed);
    EXPECT_FALSE(run.IsActive("UIRoot/Menu/GameTutorialMenu"));
    EXPECT_EQ(player.ViewsShownTwice(), "");
    EXPECT_EQ(Oxbrace::UIManager::I()->GetOpenedViewsWithIdentifier("GameMenu").size(), 1u);
}

}  // namespace
