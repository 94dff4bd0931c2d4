/*
 * Plays one chest claim from the home menu until the unit is on the board, checking that the cell
 * left lit names the unit gained. GamePlayer presses the buttons and RunUntil steps frames between
 * them, all on one GameRun. The board, tallied by unit id before the claim and raised by the won
 * unit, is the expected value to the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "framework/UI/UIManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Unit/UnitData.h"
#include "game/Main/Define.h"
#include "game/Main/UserData.h"
#include "game/UI/Gacha/GachaItemView.h"
#include "game/UI/Gacha/GachaPopup.h"
#include "tests/e2e/GamePlayer.h"
#include "tests/game/UI/ViewParts.h"

namespace {

using UIName = Quillfen::Define::UIName;

const std::string MENU = "UIRoot/Menu/GameMenu/buttonGroup";
const std::string GACHA = "UIRoot/Popup/GachaPopup";
const std::string FREE_UNIT = "UIRoot/Popup/FreeUnitPopup";

// Two units of one id give a single entry of 2; null references and units without data are
// skipped.
std::map<std::string, int> UnitsOnBoard() {
    std::map<std::string, int> count;
    for (const auto& unit : Quillfen::GameManager::I()->playerGrid->GetAllUnits())
        if (unit && unit->UnitData()) ++count[unit->UnitData()->id];
    return count;
}

// From the home menu's Chest button: the claim plays its ad, the light walks and stops, the unit of
// that cell joins the board and is announced, and both popups close back to a usable home menu.
TEST(GachaE2E, TheChestButtonGivesTheUnitOfTheCellTheRollStopsOn) {
    // Declared before the run, so it is destroyed after it: the folder goes once the game is torn
    // down.
    e2e::DataFolder data;
    e2e::GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    auto& ui = *Oxbrace::UIManager::I();
    player.Click(MENU + "/gachaButton");
    Oxbrace::BaseUIView* shown = nullptr;
    ASSERT_TRUE(ui.IsSpecificViewShown(UIName::GACHA_POPUP, &shown));
    auto& popup = dynamic_cast<Quillfen::GachaPopup&>(*shown);
    // The cells show their units and nothing of the odds.
    std::vector<engine::Label*> texts;
    popup.gameObject().GetComponentsInChildren(texts);
    for (const engine::Label* text : texts)
        EXPECT_EQ(text->text.find('%'), std::string::npos) << text->gameObject().Name() << ": " << text->text;

    // Taken before the claim, since the won unit is added to this tally below.
    std::map<std::string, int> board = UnitsOnBoard();
    player.Click(GACHA + "/card/claimButton");
    // 60 * 30 is 1800 frames, 30 seconds of game time at 1/60 s each.
    ASSERT_TRUE(run.RunUntil([&] { return popup.IsRolling(); }, 60 * 30))
        << "the earned ad never started the roll";
    EXPECT_FALSE(run.IsActive(GACHA + "/card/claimButton"));
    ASSERT_TRUE(run.RunUntil([&] { return ui.IsSpecificViewShown(UIName::FREE_UNIT_POPUP); }, 60 * 10));

    const Quillfen::UnitData* won = nullptr;
    for (const auto* cell : viewtest::PartsOf<Quillfen::GachaItemView>(popup))
        if (cell->IsHighlighted()) won = cell->unitData;
    ASSERT_NE(won, nullptr) << "the roll stopped on no cell";
    // An id new to the board starts at 0 and becomes 1. Comparing whole maps also catches a lost
    // or extra unit.
    ++board[won->id];
    EXPECT_EQ(UnitsOnBoard(), board) << "the board gained something else than " << won->id;
    EXPECT_NE(Quillfen::UserData::I()->GetPlayerGridData().ToGridString().find(won->id), std::string::npos)
        << "the unit was not saved with the board";

    player.Click(FREE_UNIT + "/card/closeButton");
    ASSERT_TRUE(run.RunUntil([&] { return !ui.IsSpecificViewShown(UIName::FREE_UNIT_POPUP); }, 120));
    player.Click(GACHA + "/card/closeButton");
    ASSERT_TRUE(run.RunUntil([&] { return !ui.IsSpecificViewShown(UIName::GACHA_POPUP); }, 120));
    EXPECT_TRUE(run.RunUntil([&] { return run.IsActive(MENU + "/startButton"); }, 120));
    // Closing the popups must not grant the unit again.
    EXPECT_EQ(UnitsOnBoard(), board);
}

}  // namespace
