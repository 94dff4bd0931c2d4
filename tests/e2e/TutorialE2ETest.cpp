#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "game/Core/TutorialManager.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/UserData.h"
#include "tests/e2e/GamePlayer.h"

namespace {

using e2e::DataFolder;
using e2e::GameRun;

constexpr const char* FINGER = "UIRoot/Menu/GameTutorialMenu/moveUnitTutorial/moveUnitTutorialFinger";

// The drag hint's finger slides over the player's own board, from the swordsman's cell at the back
// (slot 12) to the front middle cell (slot 2), where the player is asked to drop it.
TEST(TutorialE2E, TheFingerSlidesFromTheSwordsmansCellToTheFrontMiddleCell) {
    DataFolder data;
    GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheTutorialMenu());
    player.Click("UIRoot/Menu/GameTutorialMenu/buyRangedButton");
    ASSERT_EQ(Quillfen::TutorialManager::I()->TutorialStep(), Quillfen::ETutorialStep::MoveUnit);

    // One loop of the motion (1.5 s of sliding, 0.5 s of rest) as the player sees it.
    std::vector<engine::Vec2> path;
    run.RunUntil(
        [&] {
            if (auto r = run.ScreenRectOf(FINGER)) path.push_back(r->Center());
            return false;
        },
        110);
    ASSERT_GT(path.size(), 100u) << "the finger is not shown";
    auto from = run.ScreenRectOf("PlayerGrid/Slot12");
    auto to = run.ScreenRectOf("PlayerGrid/Slot2");
    ASSERT_TRUE(from && to);

    size_t furthest = 0;
    for (size_t i = 0; i < path.size(); ++i)
        if ((path[i] - path[0]).SqrLength() > (path[furthest] - path[0]).SqrLength()) furthest = i;
    EXPECT_TRUE(from->Contains(path[0])) << "starts at " << path[0].x << "," << path[0].y
                                         << ", slot 12 is at " << from->Center().x << "," << from->Center().y;
    EXPECT_TRUE(to->Contains(path[furthest])) << "ends at " << path[furthest].x << "," << path[furthest].y
                                              << ", slot 2 is at " << to->Center().x << "," << to->Center().y;
}

// The first merge's new-unit popup: once it has popped in, one press on its OK closes it.
TEST(TutorialE2E, TheNewUnitPopupsOkAnswersOnePressOnceThePopupStands) {
    DataFolder data;
    GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheTutorialMenu());
    const std::string menu = "UIRoot/Menu/GameTutorialMenu";
    player.Click(menu + "/buyRangedButton");
    player.DragCell(12, 2);
    ASSERT_TRUE(player.Fight(menu + "/startButton"));
    player.Click(menu + "/buyMeleeButton");
    player.DragCell(12, 2);
    const std::string popup = "UIRoot/Popup/MergeUnitPopup";
    ASSERT_TRUE(run.IsActive(popup)) << "the merge made no new-unit popup";
    player.Frames(60);  // its pop-in takes 0.75 s

    auto ok = run.ScreenRectOf(popup + "/card/okButton");
    ASSERT_TRUE(ok);
    for (auto kind : {engine::PlatformEvent::Kind::PointerDown, engine::PlatformEvent::Kind::PointerUp}) {
        player.Push(kind, ok->Center());
        player.Frames(1);
    }
    EXPECT_TRUE(run.RunUntil([&] { return !run.IsActive(popup); }, 30)) << "the press on OK did nothing";
}

// A price a buy button shows is what its next press charges, from the first buy of the tutorial to the
// home menu that follows it: the buttons never show the price of the buy before.
TEST(TutorialE2E, EveryPriceShownIsWhatTheNextPressCharges) {
    DataFolder data;
    GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheTutorialMenu());
    using Quillfen::EUnitType;
    const std::string menu = "UIRoot/Menu/GameTutorialMenu";
    auto shown = [&](const std::string& button) {
        engine::GameObject* label = run.World().FindByPath(button + "/normalGroup/buttonText");
        return label ? label->GetComponent<engine::Label>()->PlainText() : "(no price shown)";
    };
    auto charge = [](EUnitType type) {
        return Quillfen::CoinCalculator::GetNumberText(Quillfen::CoinCalculator::GetUnitPrice(type), 10000);
    };
    auto expectPricesShown = [&](const std::string& when) {
        player.Frames(2);
        EXPECT_EQ(shown(menu + "/buyMeleeButton"), charge(EUnitType::Melee)) << when;
        EXPECT_EQ(shown(menu + "/buyRangedButton"), charge(EUnitType::Ranged)) << when;
    };
    // A press that buys takes off the coins the button showed.
    auto pressAndExpectItsPrice = [&](const std::string& button) {
        const std::string price = shown(button);
        const int coins = Quillfen::UserData::I()->Coin();
        player.Click(button);
        EXPECT_EQ(std::to_string(coins - Quillfen::UserData::I()->Coin()), price) << button;
    };

    expectPricesShown("on the first look");
    pressAndExpectItsPrice(menu + "/buyRangedButton");
    expectPricesShown("right after the first Slinger");
    player.DragCell(12, 2);
    expectPricesShown("after the first move");
    ASSERT_TRUE(player.Fight(menu + "/startButton"));
    expectPricesShown("back from the first fight");
    pressAndExpectItsPrice(menu + "/buyMeleeButton");
    expectPricesShown("right after the Recruit");
    player.DragCell(12, 2);
    player.Click("UIRoot/Popup/MergeUnitPopup/card/okButton");
    expectPricesShown("after the merge");
    ASSERT_TRUE(player.Fight(menu + "/startButton"));
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(e2e::GamePlayer::BUY_RANGED); }, 600));
    player.PutAwayWhatTheChainBrings();
    pressAndExpectItsPrice(e2e::GamePlayer::BUY_RANGED);
}

}  // namespace
