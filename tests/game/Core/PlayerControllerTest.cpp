/*
 * Drives the player's board through the controller and through simulated pointer frames, then
 * reads the outcome from the grid, the saved board string, the profile and the opened popups.
 * Units arrive by SpawnPlayerUnit or from the free queue, and move by press, move and release,
 * where a drop ends as a move, merge, swap, sale or return to the old cell. Boards are written as
 * three row texts of five cells, so cell 12 is the middle of the third row. Tests share the
 * fixture's scene objects, so a test that runs several cases sets a new board before each one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIManager.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/Define.h"
#include "game/UI/Menu/RefundIcon.h"
#include "game/UI/Result/MergeUnitPopup.h"
#include "game/UI/Result/RefundPopup.h"
#include "game/UI/Unit/UnitInfoUI.h"
#include "tests/game/Core/FlowFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/UI/ViewParts.h"

namespace Quillfen {
namespace {

class PlayerControllerTest : public testing_flow::FlowFixture {
protected:
    // Both scenes have to be complete before the first frame, because that frame runs the Start
    // code that fills the board.
    PlayerControllerTest() {
        Quillfen::testing_main::CompleteMainScene();
        Quillfen::testing_main::CompleteGameScene();
        Frame();
    }  // Start: the level's army and the saved board

    // Dereferences the lookup directly, so the id must exist in the unit table.
    const UnitData& Row(const char* id) const { return *units.GetUnitData(id); }
    bool MeleeMarker(int index) const {
        return viewtest::PartObject(PlayerSlot(index), "meleeMergeableVFX").ActiveSelf();
    }
    bool RangedMarker(int index) const {
        return viewtest::PartObject(PlayerSlot(index), "rangerMergeableVFX").ActiveSelf();
    }
    // Sets the flag on the slot itself, without going through whatever makes offers in play. The
    // slot stays empty but counts as reserved.
    void OfferBubble(int index) { PlayerSlot(index).HasBubbleOffer = true; }
    // Passes the step as its enum number in a small JSON text, so a test can begin at a chosen
    // step without playing up to it.
    void LoadTutorial(ETutorialStep step) {
        tutorial->SetData("{\"tutorialStep\":" + std::to_string(static_cast<int>(step)) + "}");
    }
};

TEST_F(PlayerControllerTest, StartsWithTheSavedBoard) {
    EXPECT_EQ(PlayerIdAt(12), "K1");
    EXPECT_EQ(PlayerIdAt(14), "V1");
    EXPECT_FALSE(controller->IsFullSlot.Value());
}

// Where a received unit goes, by the board before it.
TEST_F(PlayerControllerTest, SlotChoice) {
    struct Case {
        const char* board;
        const char* id;
        int expectedSlot;
    };
    // Melee units fill from cell 0 upwards. Ranged units try the third row first, then the second,
    // then the first: with 10 to 14 taken V1 goes to 5, and with 5 to 14 taken V2 goes to 0. In
    // the last case cells 0 to 13 are taken, so the ranged unit gets 14, the one cell left.
    const Case cases[] = {
        {",,,, ,,,, ,,,,", "K1", 0},
        {",,,, ,,,, ,,,,", "V1", 10},
        {"K1,K1,,, ,,,, ,,,,", "K2", 2},
        {",,,, ,,,, V1,V1,V1,V1,V1", "V1", 5},
        {",,,, V1,V1,V1,V1,V1 V1,V1,V1,V1,V1", "V2", 0},
        {"K1,K1,K1,K1,K1 K1,K1,K1,K1,K1 K1,K1,K1,K1,", "V1", 14},
    };
    for (const Case& c : cases) {
        SetPlayerBoard(c.board);
        BaseUnit* placed = controller->SpawnPlayerUnit(Row(c.id));
        ASSERT_NE(placed, nullptr) << c.board;
        // Compares the object and not the id, so an equal unit that already stood on the board
        // cannot pass for the new one.
        EXPECT_EQ(PlayerUnitAt(c.expectedSlot), placed) << c.board << " + " << c.id;
    }
}

TEST_F(PlayerControllerTest, APlacedUnitRaisesThePriceUnlocksAndIsSaved) {
    SetPlayerBoard(",,,, ,,,, ,,,,");
    int price = CoinCalculator::GetUnitPrice(EUnitType::Ranged);
    controller->SpawnPlayerUnit(Row("V4"));
    // Compared with the price read just before the spawn, so the check holds whatever the price
    // was after the board was set.
    EXPECT_EQ(CoinCalculator::GetUnitPrice(EUnitType::Ranged),
              price + CoinCalculator::ADDITION_PRICE_PER_COUNT);
    EXPECT_TRUE(profile->IsUnitUnlocked("V4"));
    EXPECT_EQ(profile->GetHighestUnitLevel(EUnitType::Ranged), 4);
    // An empty board puts a ranged unit into cell 10, the first of the third row text.
    EXPECT_EQ(SavedBoard(), ",,,, ,,,, V4,,,,");
}

TEST_F(PlayerControllerTest, WithOnlyBubbleOffersLeftANewUnitTakesOneAtRandom) {
    SetPlayerBoard("K1,K1,K1,K1,K1 K1,K1,K1,K1,K1 K1,K1,K1,,");
    // Cells 13 and 14 are the two left empty by the board, and now both carry an offer, so no
    // ordinary free cell remains.
    OfferBubble(13);
    OfferBubble(14);
    // The seed makes the pick repeatable. The checks accept either cell, so they do not depend on
    // which one the seed gives.
    engine::Random::InitState(7);
    BaseUnit* placed = controller->SpawnPlayerUnit(Row("V1"));
    ASSERT_NE(placed, nullptr);
    Slot* taken = placed->Slot();
    ASSERT_TRUE(taken == &PlayerSlot(13) || taken == &PlayerSlot(14));
    // Taking the cell uses up its offer, while the offer on the other cell stays.
    EXPECT_FALSE(taken->HasBubbleOffer);
    EXPECT_TRUE((taken == &PlayerSlot(13) ? PlayerSlot(14) : PlayerSlot(13)).HasBubbleOffer);
}

TEST_F(PlayerControllerTest, AFullBoardQueuesTheUnitWithoutRaisingThePrice) {
    SetPlayerBoard("K1,K1,K1,K1,K1 K1,K1,K1,K1,K1 K1,K1,K1,K1,K1");
    EXPECT_TRUE(controller->IsFullSlot.Value());
    int price = CoinCalculator::GetUnitPrice(EUnitType::Melee);
    // A null result means the unit was not placed. It is not lost: its id ends up in the queue of
    // its own type.
    EXPECT_EQ(controller->SpawnPlayerUnit(Row("K2")), nullptr);
    EXPECT_EQ(profile->GetFreeUnitQueue(EUnitType::Melee), std::vector<std::string>{"K2"});
    EXPECT_EQ(CoinCalculator::GetUnitPrice(EUnitType::Melee), price);
    EXPECT_TRUE(controller->IsFullSlot.Value());
}

// From a battle's start until its result has brought the game home the board is the battle's army: a
// unit that arrives then (a reward whose ad answered late) waits in the free queue, price unchanged.
TEST_F(PlayerControllerTest, AUnitThatArrivesDuringAFightWaitsInTheFreeQueue) {
    SetPlayerBoard(",,,, ,,,, ,,K1,,");
    const int price = CoinCalculator::GetUnitPrice(EUnitType::Ranged);
    // Grows by one id per state, so the final comparison checks that the five units were queued in
    // order and that none was dropped or merged with an equal one.
    std::vector<std::string> queued;
    for (EGameState state :
         {EGameState::PreBattle, EGameState::Skill, EGameState::Battle, EGameState::Win, EGameState::Lose}) {
        game->GameState.SetValue(state);
        EXPECT_EQ(controller->SpawnPlayerUnit(Row("V2")), nullptr) << static_cast<int>(state);
        queued.push_back("V2");
    }
    EXPECT_EQ(profile->GetFreeUnitQueue(EUnitType::Ranged), queued);
    // Cell 10 is where a ranged unit would have gone on this board, so its being empty shows that
    // nothing was placed.
    EXPECT_EQ(PlayerIdAt(10), "");
    EXPECT_EQ(CoinCalculator::GetUnitPrice(EUnitType::Ranged), price);
    // Back at home the same call places a unit again, so the refusal came from the game state and
    // not from the board.
    game->GameState.SetValue(EGameState::Home);
    EXPECT_NE(controller->SpawnPlayerUnit(Row("V2")), nullptr);
}

// A unit put into a named cell never replaces the one standing there.
TEST_F(PlayerControllerTest, ANamedCellThatIsTakenSendsTheUnitToTheNextFreeOne) {
    SetPlayerBoard(",,,, ,,,, ,,K1,,");
    BaseUnit* standing = PlayerUnitAt(12);
    // Cell 12 is taken, so K2 falls back to the usual melee search and lands in cell 0.
    BaseUnit* placed = controller->SpawnPlayerUnit(Row("K2"), &PlayerSlot(12));
    EXPECT_EQ(PlayerUnitAt(12), standing);
    EXPECT_EQ(PlayerUnitAt(0), placed);

    // A named cell that is free is used as asked, although the melee search would have picked cell
    // 1.
    controller->SpawnPlayerUnit(Row("K3"), &PlayerSlot(7));
    EXPECT_EQ(PlayerIdAt(7), "K3");
}

// Only the queued unit handed out leaves the queue; a bought copy of the same id does not take it.
TEST_F(PlayerControllerTest, TheFreeQueueLosesAUnitOnlyWhenThatUnitIsHandedOut) {
    SetPlayerBoard(",,,, ,,,, ,,,,");
    profile->CacheFreeUnit(Row("K2"));
    // Spawning by row does not look at the queue, so this copy takes cell 0 and the queued K2
    // stays where it is.
    controller->SpawnPlayerUnit(Row("K2"));
    EXPECT_EQ(profile->GetFreeUnitQueue(EUnitType::Melee), std::vector<std::string>{"K2"});

    // Places the queued unit in cell 1, next to the bought one, and then removes it from the
    // queue. The second call finds the queue empty and returns false.
    EXPECT_TRUE(controller->SpawnQueuedFreeUnit(EUnitType::Melee));
    EXPECT_TRUE(profile->GetFreeUnitQueue(EUnitType::Melee).empty());
    EXPECT_EQ(PlayerIdAt(0), "K2");
    EXPECT_EQ(PlayerIdAt(1), "K2");
    EXPECT_FALSE(controller->SpawnQueuedFreeUnit(EUnitType::Melee));

    SetPlayerBoard("K1,K1,K1,K1,K1 K1,K1,K1,K1,K1 K1,K1,K1,K1,K1");
    profile->CacheFreeUnit(Row("K4"));
    EXPECT_FALSE(controller->SpawnQueuedFreeUnit(EUnitType::Melee));  // still full: it stays queued
    EXPECT_EQ(profile->GetFreeUnitQueue(EUnitType::Melee), std::vector<std::string>{"K4"});
}

// What a drop does, by the board, the cells and whether a bubble offer waits on the target.
TEST_F(PlayerControllerTest, DropOutcomes) {
    struct Case {
        const char* name;
        const char* board;
        int from, to;
        bool bubbleOnTarget;
        const char* after;
    };
    // Equal levels of one family merge on the target cell into the default unit of the next level,
    // which is why K3X and K3 give K4. Other pairs swap. K10 has no next level, so K10 onto K10 is
    // a swap that leaves the text the same, while K10 onto V10 shows the exchange. A cell with a
    // bubble offer refuses the drop although it is empty.
    const Case cases[] = {
        {"move", ",,,, ,,,, ,,K1,,V1", 12, 3, false, ",,,K1, ,,,, ,,,,V1"},
        {"own cell", ",,,, ,,,, ,,K1,,V1", 12, 12, false, ",,,, ,,,, ,,K1,,V1"},
        {"onto a bubble offer", ",,,, ,,,, ,,K1,,V1", 12, 3, true, ",,,, ,,,, ,,K1,,V1"},
        {"merge", ",,,, ,,,, ,,K1,K1,", 12, 13, false, ",,,, ,,,, ,,,K2,"},
        {"merge of two rows of one level", ",,,, ,,,, ,,K3X,K3,", 12, 13, false, ",,,, ,,,, ,,,K4,"},
        {"swap across families", ",,,, ,,,, ,,K1,V1,", 12, 13, false, ",,,, ,,,, ,,V1,K1,"},
        {"swap across levels", ",,,, ,,,, ,,K1,K2,", 12, 13, false, ",,,, ,,,, ,,K2,K1,"},
        {"two of the last level swap", ",,,, ,,,, ,,K10,K10,V10", 12, 14, false, ",,,, ,,,, ,,V10,K10,K10"},
        {"last level onto last level", ",,,, ,,,, ,,K10,K10,", 12, 13, false, ",,,, ,,,, ,,K10,K10,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPlayerBoard(c.board);
        // Set after the board, so that the offer is in place when the drag begins.
        if (c.bubbleOnTarget) OfferBubble(c.to);
        DragCell(PlayerSlot(c.from), PlayerSlot(c.to));
        EXPECT_EQ(playerGrid->GetGridData().ToGridString(), c.after);
        // The saved text has to agree with the live grid for every outcome, including those that
        // change nothing.
        EXPECT_EQ(SavedBoard(), c.after);
        // No outcome may leave a drag open, or the next press would start from a stale picked
        // unit.
        EXPECT_FALSE(controller->IsDragging());
        EXPECT_EQ(controller->PickedUnit(), nullptr);
        for (int i = 0; i < Grid::SLOT_COUNT; ++i)
            EXPECT_FALSE(viewtest::PartObject(PlayerSlot(i), "highlight").ActiveSelf()) << i;
        // Whatever happened, every unit left standing is at the origin of its cell.
        for (int i = 0; i < Grid::SLOT_COUNT; ++i) {
            // Units are children of their cells, so a local position of zero means the unit stands
            // exactly on its cell. A merge or move that forgot to reset it would leave the unit
            // where the pointer let go.
            if (BaseUnit* u = PlayerUnitAt(i)) {
                EXPECT_EQ(u->transform().LocalPosition(), engine::Vec3{}) << i;
            }
        }
        if (c.bubbleOnTarget) {
            EXPECT_TRUE(PlayerSlot(c.to).HasBubbleOffer);
            // Cleared by hand so that the cases after this one start without an offer.
            PlayerSlot(c.to).HasBubbleOffer = false;
        }
    }
}

// A unit table with no default unit of the next level: the merge cannot happen, and both units stay
// where they were, the dragged one back on its own cell rather than where it was let go.
TEST_F(PlayerControllerTest, AMergeWithNoNextLevelPutsTheDraggedUnitBack) {
    // Builds the reduced table from the real one, so the other rows stay valid and K4 is the one
    // difference.
    std::ifstream in(std::string(QUILLFEN_SOURCE_DIR) + "/assets/config/units.tsv");
    std::string line, withoutK4;
    while (std::getline(in, line))
        if (line.rfind("K4\t", 0) != 0) withoutK4 += line + "\n";
    // A local table that replaces the full one just for the drag. The board is set while the full
    // table is still in use.
    UnitConfigSO partial;
    partial.LoadFromText(withoutK4, "units.tsv without K4");
    partial.Init();
    SetPlayerBoard(",,,, ,,,, ,,K3,,K3");
    BaseUnit* dragged = PlayerUnitAt(12);
    BaseUnit* standing = PlayerUnitAt(14);
    // Has to exist before the drag, since it collects the error that the failed merge reports.
    coretest::CoreFixture::ErrorCatcher caught;
    main->unitConfigSO = &partial;
    DragCell(PlayerSlot(12), PlayerSlot(14));
    // Put back before the checks, because main would otherwise keep the address of a local object.
    main->unitConfigSO = &units;

    EXPECT_EQ(SavedBoard(), ",,,, ,,,, ,,K3,,K3");
    // The same objects must still stand there, so neither unit may be removed before the next
    // level's row has been found.
    EXPECT_EQ(PlayerUnitAt(12), dragged);
    EXPECT_EQ(PlayerUnitAt(14), standing);
    EXPECT_EQ(dragged->transform().LocalPosition(), engine::Vec3{});
    EXPECT_FALSE(controller->IsDragging());
    // Exactly one report for one failed drop. K3 is level 3, so the level looked for is 3 + 1 = 4.
    ASSERT_EQ(caught.errors.size(), 1u);
    EXPECT_NE(caught.errors[0].find("no default unit of level 4"), std::string::npos) << caught.errors[0];
}

TEST_F(PlayerControllerTest, ThePickedUnitFollowsThePointerAndLightsTheCellUnderIt) {
    SetPlayerBoard(",,,, ,,,, ,,K1,,");
    BaseUnit* unit = PlayerUnitAt(12);
    PointerFrame(engine::PlatformEvent::Kind::PointerDown, ScreenOf(PlayerSlot(12)));
    EXPECT_EQ(controller->PickedUnit(), unit);
    PointerFrame(engine::PlatformEvent::Kind::PointerMove, ScreenOf(PlayerSlot(6)));
    // Compares x and y alone, so the picked unit may have a different depth from the cell.
    EXPECT_TRUE(engine::NearlyEqual(unit->transform().Position().XY(),
                                    PlayerSlot(6).transform().Position().XY(), 1e-2f));
    EXPECT_TRUE(viewtest::PartObject(PlayerSlot(6), "highlight").ActiveSelf());
    PointerFrame(engine::PlatformEvent::Kind::PointerMove, ScreenOf(PlayerSlot(7)));
    // Lighting the new cell has to switch the old one off, otherwise a drag would leave a trail of
    // lit cells.
    EXPECT_FALSE(viewtest::PartObject(PlayerSlot(6), "highlight").ActiveSelf());
    EXPECT_TRUE(viewtest::PartObject(PlayerSlot(7), "highlight").ActiveSelf());
    PointerFrame(engine::PlatformEvent::Kind::PointerUp, ScreenOf(PlayerSlot(7)));
    // Cell 7 is empty, so the release is a plain move of the same object.
    EXPECT_EQ(PlayerUnitAt(7), unit);
    EXPECT_FALSE(viewtest::PartObject(PlayerSlot(7), "highlight").ActiveSelf());

    // A press on an empty cell picks nothing.
    PointerFrame(engine::PlatformEvent::Kind::PointerDown, ScreenOf(PlayerSlot(0)));
    EXPECT_FALSE(controller->IsDragging());
    PointerFrame(engine::PlatformEvent::Kind::PointerUp, ScreenOf(PlayerSlot(0)));
}

TEST_F(PlayerControllerTest, TheFirstMergeIntoAUnitOpensTheMergePopupForItOnce) {
    std::vector<Oxbrace::BaseUIView*> popups;
    // The event reports other views too, so the handler keeps those with the merge popup's
    // identifier. That filter is also what makes the cast to MergeUnitPopup below valid.
    Oxbrace::UIManager::OnOpenedView.Add([&](Oxbrace::BaseUIView* view) {
        if (view->Identifier == Define::UIName::MERGE_UNIT_POPUP) popups.push_back(view);
    });
    SetPlayerBoard(",,,, ,,,, K1,K1,K1,K1,");
    // K1 onto K1 makes the first K2 this profile has owned, which is what opens the popup.
    DragCell(PlayerSlot(10), PlayerSlot(11));
    ASSERT_EQ(popups.size(), 1u);
    auto& merge = *static_cast<MergeUnitPopup*>(popups[0]);
    // The reward follows the level of the new unit, 2, and not that of the two merged ones.
    EXPECT_EQ(merge.RewardCoin(), CoinCalculator::GetMergeUnitRewardCoin(2));
    // It names the new unit and offers its coins on the ad button.
    EXPECT_EQ(viewtest::Part<engine::Label>(viewtest::Only<Quillfen::UnitInfoUI>(merge), "nameText").text,
              "Militia");
    EXPECT_EQ(viewtest::Part<engine::Label>(merge, "adsButton/label").text,
              std::to_string(CoinCalculator::GetMergeUnitRewardCoin(2)));
    EXPECT_TRUE(profile->IsUnitUnlocked("K2"));
    EXPECT_EQ(profile->GetHighestUnitLevel(EUnitType::Melee), 2);

    DragCell(PlayerSlot(12), PlayerSlot(13));  // K2 again: owned already, no popup
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_EQ(PlayerIdAt(13), "K2");
}

TEST_F(PlayerControllerTest, MergeableHighlights) {
    struct Case {
        const char* board;
        std::vector<int> melee;
        std::vector<int> ranged;
    };
    // A marker needs two or more units of the very same row. In the third board V2 stands on 0, 2
    // and 7, so these three light up, while the single V1 on 14 and the single K1 on 12 stay dark.
    // K3X and K3 would merge when dropped, yet they are different rows and get no marker.
    const Case cases[] = {
        {",,,, ,,,, ,,K1,,V1", {}, {}},
        {"K1,,,, ,,,, ,,K1,,V1", {0, 12}, {}},
        {"V2,,V2,, ,,V2,, ,,K1,,V1", {}, {0, 2, 7}},
        {"K10,K10,,, V10,V10,,, ,,,,", {}, {}},  // the last level merges no further
        {"K3X,K3,,, ,,,, ,,,,", {}, {}},         // mergeable, but not two of one row
    };
    for (const Case& c : cases) {
        SetPlayerBoard(c.board);
        // Checks both markers on all cells, so a marker lit in the wrong place or for the wrong
        // type fails as well.
        for (int i = 0; i < Grid::SLOT_COUNT; ++i) {
            bool melee = std::find(c.melee.begin(), c.melee.end(), i) != c.melee.end();
            bool ranged = std::find(c.ranged.begin(), c.ranged.end(), i) != c.ranged.end();
            EXPECT_EQ(MeleeMarker(i), melee) << c.board << " cell " << i;
            EXPECT_EQ(RangedMarker(i), ranged) << c.board << " cell " << i;
        }
    }
    SetPlayerBoard("K1,K1,,, ,,,, ,,,,");
    battle->StartBattle();
    EXPECT_FALSE(MeleeMarker(0));  // off for the battle
    battle->Surrender();
    EXPECT_TRUE(MeleeMarker(0));  // back at home
}

TEST_F(PlayerControllerTest, StartingABattleMidDragPutsTheUnitBack) {
    SetPlayerBoard("K1,K1,,, ,,,, ,,,,");
    BaseUnit* unit = PlayerUnitAt(0);
    PointerFrame(engine::PlatformEvent::Kind::PointerDown, ScreenOf(PlayerSlot(0)));
    PointerFrame(engine::PlatformEvent::Kind::PointerMove, ScreenOf(PlayerSlot(7)));
    ASSERT_TRUE(viewtest::PartObject(PlayerSlot(7), "highlight").ActiveSelf());
    // Starting the battle must end the drag by itself. The pointer is still down here, and no
    // release has been seen yet.
    battle->StartBattle();
    EXPECT_FALSE(controller->IsDragging());
    EXPECT_EQ(controller->PickedUnit(), nullptr);
    EXPECT_EQ(unit->transform().LocalPosition(), engine::Vec3{});
    EXPECT_FALSE(viewtest::PartObject(PlayerSlot(7), "highlight").ActiveSelf());
    EXPECT_FALSE(MeleeMarker(0));
    // The late release arrives after the drag was cancelled. It must not move the unit to cell 7,
    // which is empty and would otherwise accept it.
    PointerFrame(engine::PlatformEvent::Kind::PointerUp, ScreenOf(PlayerSlot(7)));
    EXPECT_EQ(PlayerUnitAt(0), unit);
    EXPECT_EQ(SavedBoard(), "K1,K1,,, ,,,, ,,,,");
}

// The refund popup pays for the unit dropped on the sell icon; the sale comes back to the board.
TEST_F(PlayerControllerTest, ADropOnTheSellIconOpensTheRefundPopupWhoseCollectSellsTheUnit) {
    SetPlayerBoard(",,,, ,,,, ,,K1,,V3");
    // The sell icon over the whole screen, shown once the unit has been picked up.
    auto& icon = engine::GameObject::Create<engine::RectTransform>("refundIcon", &ui->transform());
    // Anchors from (0, 0) to (1, 1) stretch the icon over its whole parent, so the pointer is over
    // it wherever it goes.
    icon.GetComponent<engine::RectTransform>()->SetAnchorMin({0, 0});
    icon.GetComponent<engine::RectTransform>()->SetAnchorMax({1, 1});
    icon.AddComponent<RefundIcon>();
    icon.SetActive(false);
    // Both amounts are read before the drag, because the final coin check is the old balance plus
    // the refund.
    int coins = profile->Coin();
    int refund = CoinCalculator::GetRefundCoin(Row("V3"));
    PointerFrame(engine::PlatformEvent::Kind::PointerDown, ScreenOf(PlayerSlot(14)));
    PointerFrame(engine::PlatformEvent::Kind::PointerMove, ScreenOf(PlayerSlot(9)));
    icon.SetActive(true);
    // With the icon active the pointer counts as over the icon, so even the empty cell 4 below it
    // stays unlit.
    PointerFrame(engine::PlatformEvent::Kind::PointerMove, ScreenOf(PlayerSlot(4)));
    for (int i = 0; i < Grid::SLOT_COUNT; ++i)
        EXPECT_FALSE(viewtest::PartObject(PlayerSlot(i), "highlight").ActiveSelf()) << i;
    // Without the icon this release would move V3 to cell 4. The icon takes precedence, so the
    // unit returns to cell 14 and the popup opens.
    PointerFrame(engine::PlatformEvent::Kind::PointerUp, ScreenOf(PlayerSlot(4)));

    Oxbrace::BaseUIView* view = nullptr;
    ASSERT_TRUE(ui->IsSpecificViewShown(Define::UIName::REFUND_POPUP, &view));
    auto& popup = static_cast<RefundPopup&>(*view);
    EXPECT_EQ(popup.RefundCoin(), refund);
    EXPECT_EQ(PlayerIdAt(14), "V3");  // back in its cell until the popup has paid
    EXPECT_EQ(PlayerUnitAt(14)->transform().LocalPosition(), engine::Vec3{});
    IdleFrames(60);  // the popup has popped in
    // Collecting is what completes the sale: the coins are added and the unit leaves both the grid
    // and the saved board.
    viewtest::Part<engine::Button>(popup, "collectButton").onClick.Invoke();
    IdleFrames(180);  // the coins fly to the bar
    EXPECT_EQ(profile->Coin(), coins + refund);
    EXPECT_EQ(PlayerUnitAt(14), nullptr);
    EXPECT_EQ(SavedBoard(), ",,,, ,,,, ,,K1,,");
}

// Drops before the tutorial is done, by step, the picked unit and the cell it lands on.
TEST_F(PlayerControllerTest, TutorialDrops) {
    struct Case {
        const char* name;
        ETutorialStep step;
        const char* board;
        int from, to;
        const char* after;
        ETutorialStep stepAfter;
    };
    // The move step accepts just a melee unit on an empty cell 2, and the merge step just a real
    // merge on cell 2. Any other drop here puts the unit back and keeps the step. This is stricter
    // than normal play: K1 onto V1 would swap on a finished tutorial but is refused here.
    const Case cases[] = {
        {"melee moved to cell 2", ETutorialStep::MoveUnit, ",,,, ,,,, ,,K1,,V1", 12, 2, ",,K1,, ,,,, ,,,,V1",
         ETutorialStep::StartLevel1},
        {"ranged to cell 2", ETutorialStep::MoveUnit, ",,,, ,,,, ,,K1,,V1", 14, 2, ",,,, ,,,, ,,K1,,V1",
         ETutorialStep::MoveUnit},
        {"melee elsewhere", ETutorialStep::MoveUnit, ",,,, ,,,, ,,K1,,V1", 12, 3, ",,,, ,,,, ,,K1,,V1",
         ETutorialStep::MoveUnit},
        {"move onto a taken cell 2", ETutorialStep::MoveUnit, ",,V1,, ,,,, ,,K1,,", 12, 2,
         ",,V1,, ,,,, ,,K1,,", ETutorialStep::MoveUnit},
        {"merge on cell 2", ETutorialStep::MergeUnit, ",,K1,, ,,,, ,,K1,,V1", 12, 2, ",,K2,, ,,,, ,,,,V1",
         ETutorialStep::StartLevel2},
        {"merge onto an empty cell 2", ETutorialStep::MergeUnit, ",,,, ,,,, ,,K1,,V1", 12, 2,
         ",,,, ,,,, ,,K1,,V1", ETutorialStep::MergeUnit},
        {"merge onto a unit it cannot merge with", ETutorialStep::MergeUnit, ",,K2,, ,,,, ,,K1,,V1", 12, 2,
         ",,K2,, ,,,, ,,K1,,V1", ETutorialStep::MergeUnit},
        {"merge onto a ranged unit", ETutorialStep::MergeUnit, ",,V1,, ,,,, ,,K1,,", 12, 2,
         ",,V1,, ,,,, ,,K1,,", ETutorialStep::MergeUnit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded again for each case, because an accepted drop moves the tutorial on. The first
        // case, for example, ends at StartLevel1.
        LoadTutorial(c.step);
        SetPlayerBoard(c.board);
        DragCell(PlayerSlot(c.from), PlayerSlot(c.to));
        EXPECT_EQ(playerGrid->GetGridData().ToGridString(), c.after);
        EXPECT_EQ(tutorial->TutorialStep(), c.stepAfter);
    }
}

}  // namespace
}  // namespace Quillfen
