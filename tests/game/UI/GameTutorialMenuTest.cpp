/*
 * Checks that the tutorial menu shows the hint of the saved step and accepts only that step's
 * purchase, at its price. The menu is built directly into the world instead of being opened by the
 * view manager, so the tests call OnOpen and OnClose themselves. Open first stores a step in the
 * tutorial record, and a successful purchase moves that record on, which the tests read back
 * together with coins and board.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/Main/CoinCalculator.h"
#include "game/UI/Menu/GameTutorialMenu.h"
#include "tests/game/Core/FlowFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/UI/ViewParts.h"

namespace Quillfen {
namespace {

// The tutorial menu with its hints, finger and two buy buttons over the miniature game scene, at a
// saved step the test chooses.
class GameTutorialMenuTest : public testing_flow::FlowFixture {
protected:
    GameTutorialMenuTest() {
        Quillfen::testing_main::CompleteMainScene();
        Frame();
        engine::World::BuildScope build(*world);
        root = &GameTutorialMenu::Build(nullptr, units);
        menu = root->GetComponent<GameTutorialMenu>();
    }
    engine::Button& Buy(const char* button) const { return viewtest::Part<engine::Button>(*menu, button); }
    void Open(ETutorialStep step) {
        // The record stores the step as the enum's integer. It has to be written before OnOpen,
        // which picks the hint from it.
        tutorial->SetData("{\"tutorialStep\":" + std::to_string(static_cast<int>(step)) + "}");
        menu->OnOpen();
    }
    // One digit for each hint in the order of the list below, so 0100 means that only the move
    // hint is showing.
    std::string Hints() const {
        std::string s;
        for (const char* hint :
             {"buyRangedTutorial", "moveUnitTutorial", "startTutorial", "buyMeleeTutorial"})
            s += viewtest::PartObject(*menu, hint).ActiveSelf() ? "1" : "0";
        return s;
    }
    int Units() const {
        int n = 0;
        for (int i = 0; i < Grid::SLOT_COUNT; ++i) n += PlayerUnitAt(i) ? 1 : 0;
        return n;
    }

    engine::GameObject* root = nullptr;
    GameTutorialMenu* menu = nullptr;
};

TEST_F(GameTutorialMenuTest, EachStepShowsItsHint) {
    struct Case {
        ETutorialStep step;
        const char* hints;  // buy ranged, move, start, buy melee
        bool finger;
    };
    const Case cases[] = {
        {ETutorialStep::BuyRanged, "1000", false},   {ETutorialStep::MoveUnit, "0100", true},
        {ETutorialStep::StartLevel1, "0010", false}, {ETutorialStep::BuyMelee, "0001", false},
        {ETutorialStep::MergeUnit, "0100", true},    {ETutorialStep::StartLevel2, "0010", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        Open(c.step);
        EXPECT_EQ(Hints(), c.hints);
        if (c.finger) {
            EXPECT_TRUE(menu->FingerMoving());
            // Both finger steps share the move hint, but the highlight on cell 2 belongs to
            // MoveUnit and must be off for MergeUnit.
            EXPECT_EQ(viewtest::PartObject(PlayerSlot(2), "highlight").ActiveSelf(),
                      c.step == ETutorialStep::MoveUnit);
        }
        menu->OnClose();
        EXPECT_FALSE(menu->FingerMoving());  // closing stops the finger
    }
}

TEST_F(GameTutorialMenuTest, ABuyNeedsItsStepAndTheCoins) {
    Open(ETutorialStep::BuyRanged);
    profile->SetCoin(100000);
    int before = Units();
    // Invoking the event skips any check on whether the button can be seen, so the refusal has to
    // come from the click handler.
    Buy("buyMeleeButton").onClick.Invoke();  // not this step's buy
    EXPECT_EQ(Units(), before);
    EXPECT_EQ(profile->Coin(), 100000);

    // One coin below the price must be refused, and the exact price further down must be accepted
    // and leave 0.
    profile->SetCoin(CoinCalculator::GetUnitPrice(EUnitType::Ranged) - 1);
    Buy("buyRangedButton").onClick.Invoke();  // short of coins
    EXPECT_EQ(Units(), before);
    EXPECT_EQ(tutorial->TutorialStep(), ETutorialStep::BuyRanged);

    profile->SetCoin(CoinCalculator::GetUnitPrice(EUnitType::Ranged));
    Buy("buyRangedButton").onClick.Invoke();
    EXPECT_EQ(Units(), before + 1);
    EXPECT_EQ(profile->Coin(), 0);
    EXPECT_EQ(tutorial->TutorialStep(), ETutorialStep::MoveUnit);
    EXPECT_EQ(Hints(), "0100");
    Buy("buyRangedButton").onClick.Invoke();  // a second click is not the step's any more
    EXPECT_EQ(Units(), before + 1);
    menu->OnClose();
}

TEST_F(GameTutorialMenuTest, TheGuidedMeleeBuyNeverReplacesAUnitInItsCell) {
    // Commas separate the cells and spaces the rows of five, so K1 stands in cell 2 and the two V1
    // in cells 12 and 14.
    SetPlayerBoard(",,K1,, ,,,, ,,V1,,V1");  // the fresh board's swordsman moved to the front, a unit in 12
    ASSERT_EQ(PlayerIdAt(12), "V1");
    Open(ETutorialStep::BuyMelee);
    profile->SetCoin(100000);
    Buy("buyMeleeButton").onClick.Invoke();
    EXPECT_EQ(PlayerIdAt(12), "V1");
    EXPECT_EQ(tutorial->TutorialStep(), ETutorialStep::MergeUnit);
    int k1 = 0;
    for (int i = 0; i < Grid::SLOT_COUNT; ++i) k1 += PlayerIdAt(i) == "K1" ? 1 : 0;
    // The K1 from cell 2 and the one just bought, which went to another cell because 12 was taken.
    EXPECT_EQ(k1, 2);

    SetPlayerBoard(",,K1,, ,,,, ,,,,V1");
    // Opening again sets the step back to BuyMelee, which the first purchase had moved on. This
    // one is paid from what is left of the 100000 coins.
    Open(ETutorialStep::BuyMelee);
    Buy("buyMeleeButton").onClick.Invoke();
    EXPECT_EQ(PlayerIdAt(12), "K1");  // a free cell 12 takes it
    menu->OnClose();
}

}  // namespace
}  // namespace Quillfen
