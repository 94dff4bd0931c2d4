/*
 * Drives the gacha popup through the view manager in a small game scene and checks its odds, its
 * highlight walk, the ad in front of a claim and the unit given for it. The fixture opens the
 * popup, scripts how the next ad ends, presses the claim button and steps frames by hand, so a
 * result is read only after enough frames have run. Claims are judged by UnitsOwned before and
 * after, not by fixed totals. Random is one shared generator, so tests that depend on particular
 * draws seed it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/GameAssets.h"
#include "app/ViewRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIManager.h"
#include "framework/UI/ViewTemplates.h"
#include "game/Main/Define.h"
#include "game/Offer/GachaConfigSO.h"
#include "game/UI/Gacha/GachaItemView.h"
#include "game/UI/Gacha/GachaPopup.h"
#include "game/UI/Other/MessagePopup.h"
#include "game/UI/Result/FreeUnitPopup.h"
#include "game/UI/Unit/UnitInfoUI.h"
#include "tests/game/Core/FlowFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/RewardedAdsKit.h"
#include "tests/game/UI/ViewParts.h"

namespace Quillfen {
namespace {

using UIName = Define::UIName;

// The gacha popup's real template over the miniature game scene: the shipped gacha table, the view
// manager and the game's rewarded ads.
class GachaPopupTest : public testing_flow::FlowFixture {
protected:
    GachaPopupTest() {
        ads.Start();
        // OnOpenedView is static and outlives this test, while the listener captures this, so the
        // key has to be kept for the destructor to remove it.
        openedKey = Oxbrace::UIManager::OnOpenedView.Add([this](Oxbrace::BaseUIView* view) {
            if (view && view->gameObject().Name() == UIName::FREE_UNIT_POPUP) ++freeUnitPopupsOpened;
        });
        Quillfen::testing_main::CompleteMainScene();
        Frames(3);
    }
    ~GachaPopupTest() override {
        // The listener goes first, so nothing opened while the world is torn down can reach it.
        // The reset stands in the body because members such as ads are destroyed only after it.
        Oxbrace::UIManager::OnOpenedView.Remove(openedKey);
        world.reset();
    }

    GachaPopup& Open() {
        auto* popup = ui->Open<GachaPopup>(UIName::GACHA_POPUP);
        EXPECT_NE(popup, nullptr);
        Frames(60);  // it has popped in
        return *popup;
    }
    static void Press(engine::Button& button) {
        ASSERT_TRUE(button.gameObject().ActiveInHierarchy()) << button.gameObject().Name() << " is hidden";
        button.onClick();
    }
    // Claims for an ad that plays out as given.
    void Claim(GachaPopup& popup, sdk::ScriptedShow ad = {}) {
        // The outcome is queued before the press because the press is what asks for the ad. The
        // default show is an earned one: the mid-roll closing test passes none and expects its
        // unit.
        rewardedtest::RewardedAds::Next(ad);
        Press(viewtest::Part<engine::Button>(popup, "claimButton"));
        Frames(rewardedtest::AD_FRAMES);
    }
    static int Lit(const GachaPopup& popup) {
        for (size_t i = 0; i < viewtest::PartsOf<GachaItemView>(popup).size(); ++i)
            if (viewtest::PartsOf<GachaItemView>(popup)[i]->IsHighlighted()) return static_cast<int>(i);
        return -1;
    }
    // A unit won may stand on the board or wait in the queue of its type, so both are summed and
    // the total does not depend on where it went.
    int UnitsOwned() const {
        int count = static_cast<int>(playerGrid->GetAllUnits().size());
        for (auto type : {EUnitType::Melee, EUnitType::Ranged})
            count += static_cast<int>(profile->GetFreeUnitQueue(type).size());
        return count;
    }
    // Sorts its own copy, after which position i must hold i: 2, 0, 1 passes for n = 3, and 0, 0,
    // 2 fails at index 1. The loop indexes before the sizes are compared, so steps must hold at
    // least n values.
    static bool IsPermutation(std::vector<int> steps, int n) {
        std::sort(steps.begin(), steps.end());
        for (int i = 0; i < n; ++i)
            if (steps[static_cast<size_t>(i)] != i) return false;
        return static_cast<int>(steps.size()) == n;
    }

    const GachaConfigSO& shipped = app::GameAssets::Get().gacha;
    rewardedtest::RewardedAds ads{*world};
    int freeUnitPopupsOpened = 0;
    engine::ListenerKey openedKey;
};

// Each opening puts in every cell a unit of that cell's row, picked afresh, on the normal background.
TEST_F(GachaPopupTest, EveryOpeningDrawsOneUnitOfEachRowIntoItsCell) {
    engine::Random::InitState(7);
    const auto& rows = shipped.GachaDatas();
    // Sets drop repeats, so a set as large as its row's id list means that all of those ids came
    // up, provided the list names none twice.
    std::vector<std::set<std::string>> seen(rows.size());
    for (int opening = 0; opening < 12; ++opening) {
        GachaPopup& popup = Open();
        ASSERT_EQ(viewtest::PartsOf<GachaItemView>(popup).size(), rows.size());
        // From the second opening on, this shows that opening clears the cell left highlighted at
        // the end of the previous pass.
        EXPECT_EQ(Lit(popup), -1);
        for (size_t i = 0; i < rows.size(); ++i) {
            const UnitData* unit = viewtest::PartsOf<GachaItemView>(popup)[i]->unitData;
            ASSERT_NE(unit, nullptr) << "cell " << i;
            const auto& ids = rows[i].unitIdList;
            EXPECT_NE(std::find(ids.begin(), ids.end(), unit->id), ids.end()) << unit->id << " in cell " << i;
            EXPECT_EQ(
                viewtest::Part<engine::Label>(*viewtest::PartsOf<GachaItemView>(popup)[i], "atkText").text,
                std::to_string(unit->attack));
            seen[i].insert(unit->id);
        }
        popup.HighlightItem(2);  // what a roll leaves behind
        ui->Close(popup);
        Frame();
    }
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(seen[i].size(), rows[i].unitIdList.size())
            << "row " << rows[i].id << " always shows the same unit";
}

TEST_F(GachaPopupTest, AFullBoardRefusesTheClaimWithAMessageAndAsksForNoAd) {
    SetPlayerBoard("K1,K1,K1,K1,K1 V1,V1,V1,V1,V1 K2,K2,K2,K2,K2");
    ASSERT_TRUE(controller->IsFullSlot.Value());
    GachaPopup& popup = Open();
    Press(viewtest::Part<engine::Button>(popup, "claimButton"));
    Oxbrace::BaseUIView* shown = nullptr;
    ASSERT_TRUE(ui->IsSpecificViewShown(UIName::MESSAGE_POPUP, &shown));
    EXPECT_EQ(viewtest::Part<engine::Label>(*shown, "messageText").text, "No empty slot!");
    EXPECT_EQ(rewardedtest::RewardedAds::Shown(), 0);
    EXPECT_FALSE(popup.IsRolling());
}

// However the ad ends, the popup rolls at most once per ad, and only for an earned one.
TEST_F(GachaPopupTest, OnlyAnEarnedAdRollsAndOnlyOnce) {
    struct Case {
        const char* name;
        sdk::ScriptedShow ad;
        int unitsGiven;
    };
    const Case cases[] = {
        {"closed early", sdk::EShowOutcome::ClosedEarly, 0},
        {"earned", sdk::EShowOutcome::Completed, 1},
        {"failed to show", sdk::EShowOutcome::DisplayFailed, 0},
        {"earned too long after the closing", {sdk::EShowOutcome::RewardAfterClose, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GachaPopup& popup = Open();
        // One world serves all the cases and a unit won stays in it, so both counts are compared
        // as differences.
        const int before = UnitsOwned();
        const int earned = rewardedtest::RewardedAds::Earned(Define::AdsPlacement::GACHA);
        Claim(popup, c.ad);
        Frames(60 * 6);
        EXPECT_EQ(rewardedtest::RewardedAds::Earned(Define::AdsPlacement::GACHA) - earned, c.unitsGiven);
        EXPECT_EQ(UnitsOwned() - before, c.unitsGiven);
        EXPECT_FALSE(popup.IsRolling());
        // Here true means that input is held, as the failure text shows, so false is wanted once
        // the roll is over.
        EXPECT_FALSE(ui->CanInteract()) << "input is still held";
        EXPECT_TRUE(viewtest::Part<engine::Button>(popup, "claimButton").gameObject().ActiveSelf());
        ui->CloseAll(UIName::FREE_UNIT_POPUP);
        ui->CloseAll(UIName::MESSAGE_POPUP);
        ui->Close(popup);
        Frame();
    }
}

// A row of weight 0 is a cell that never wins: with weights 1, 0 and 3 the first row wins a quarter of the
// rolls and the last the rest. A draw of the whole total, which passes every row, still ends on a row
// that can win.
TEST_F(GachaPopupTest, RowsWinInProportionToTheirWeightsAndAWeightOfZeroNever) {
    GachaConfigSO table;
    table.SetUnitConfigSO(&units);
    table.LoadFromText("id\tunitIds\tratio\n1\tK1\t1\n2\tV1\t0\n3\tK2\t3\n", "gacha.tsv");
    // This must come before Open, which then builds the popup over this table instead of the
    // shipped one. The lambda holds table by reference and relies on it being alive when it runs.
    Oxbrace::ViewTemplates::Register(UIName::GACHA_POPUP,
                                     [&table](engine::Transform* parent) -> engine::GameObject& {
                                         return GachaPopup::Build(parent, table);
                                     });
    GachaPopup& popup = Open();
    engine::Random::InitState(42);
    const int draws = 8000;
    std::vector<int> wins(3);
    for (int i = 0; i < draws; ++i) {
        const GachaData* row = popup.GetRandomGachaData();
        ASSERT_NE(row, nullptr);
        // The row returned points into the table's own contiguous storage, so subtracting the
        // start gives its index: the third row yields 2.
        wins[static_cast<size_t>(row - table.GachaDatas().data())]++;
    }
    // The weights add up to 4, so 1/4 and 3/4 are expected. The tolerance of 0.02 is 160 draws out
    // of 8000, about four standard deviations.
    EXPECT_NEAR(static_cast<double>(wins[0]) / draws, 0.25, 0.02);
    EXPECT_EQ(wins[1], 0);
    EXPECT_NEAR(static_cast<double>(wins[2]) / draws, 0.75, 0.02);

    GachaConfigSO zeroLast;
    zeroLast.SetUnitConfigSO(&units);
    zeroLast.LoadFromText("id\tunitIds\tratio\n1\tK1\t1\n2\tV1\t3\n3\tK2\t0\n", "gacha.tsv");
    // The total is 1 + 3 + 0 = 4, and a draw of 4 runs past all the rows. The answer has to be row
    // 2, the last one with a weight, and not the last row of the table.
    EXPECT_EQ(zeroLast.RowAt(zeroLast.TotalWeight()).id, 2);
    EXPECT_EQ(zeroLast.RowAt(0).id, 1);
}

// Two shuffled passes over every cell, the second ending on the winner, for any winner and any draw.
TEST_F(GachaPopupTest, TheHighlightWalkVisitsEveryCellTwiceAndEndsOnTheWinner) {
    GachaPopup& popup = Open();
    GachaConfigSO oneRow;
    oneRow.SetUnitConfigSO(&units);
    oneRow.LoadFromText("id\tunitIds\tratio\n1\tK1\t1\n", "gacha.tsv");
    auto& single = *GachaPopup::Build(nullptr, oneRow).GetComponent<GachaPopup>();
    EXPECT_EQ(single.GetGachaIndexList(0), (std::vector<int>{0, 0}));

    const int n = static_cast<int>(viewtest::PartsOf<GachaItemView>(popup).size());
    // With three cells and winner 1, the walk 2, 0, 1, 0, 2, 1 would pass: both halves hold 0 to 2
    // and the last step is 1. Reseeding for each winner makes a failure repeatable from the seed
    // and winner alone.
    for (uint32_t seed = 1; seed <= 5; ++seed)
        for (int winner = 0; winner < n; ++winner) {
            engine::Random::InitState(seed);
            const std::vector<int> steps = popup.GetGachaIndexList(winner);
            ASSERT_EQ(static_cast<int>(steps.size()), 2 * n);
            EXPECT_TRUE(IsPermutation({steps.begin(), steps.begin() + n}, n));
            EXPECT_TRUE(IsPermutation({steps.begin() + n, steps.end()}, n));
            EXPECT_EQ(steps.back(), winner) << "seed " << seed;
        }
}

// An earned ad: the unit of the cell the light will stop on is placed on the board at once (a stop while
// the light walks keeps it), input held and the button gone while the light walks, and the unit
// announced once the walk ends, and given only once.
TEST_F(GachaPopupTest, TheRollStopsOnItsCellAndGivesThatCellsUnitOnce) {
    engine::Random::InitState(3);
    GachaPopup& popup = Open();
    const int before = UnitsOwned();
    Press(viewtest::Part<engine::Button>(popup, "claimButton"));
    // Stops on the first rolling frame, so the timing below counts from the start of the roll. The
    // frame limit makes an ad that never pays fail the next assertion instead of looping for ever.
    for (int i = 0; i < rewardedtest::AD_FRAMES && !popup.IsRolling(); ++i) Frame();  // the ad is watched
    ASSERT_TRUE(popup.IsRolling());
    EXPECT_TRUE(ui->CanInteract()) << "input is open during the roll";
    EXPECT_FALSE(viewtest::Part<engine::Button>(popup, "claimButton").gameObject().ActiveSelf());

    const int n = static_cast<int>(viewtest::PartsOf<GachaItemView>(popup).size());
    const double rollSeconds =
        GachaPopup::START_DELAY + 2 * n * GachaPopup::STEP_SECONDS + GachaPopup::END_DELAY;
    std::vector<int> walk;
    // Runs to 0.1 s, or six frames, short of the computed end, where the roll must still be going.
    // The twelve frames after the loop carry it about six past the end.
    for (int frame = 0; frame < static_cast<int>((rollSeconds - 0.1) * 60); ++frame) {
        Frame();
        const int lit = Lit(popup);
        // Frames on which the light has not moved add nothing. A cell that ends the first pass and
        // begins the second is also listed once, so the walk can be shorter than 2 * n.
        if (lit >= 0 && (walk.empty() || walk.back() != lit)) walk.push_back(lit);
    }
    EXPECT_TRUE(popup.IsRolling()) << "the roll ended early";
    EXPECT_EQ(UnitsOwned(), before + 1) << "the watched ad's unit waits for the walk";
    EXPECT_GE(static_cast<int>(walk.size()), n) << "the light hardly moved";
    Frames(12);
    ASSERT_FALSE(popup.IsRolling());

    const int winner = Lit(popup);
    ASSERT_GE(winner, 0);
    EXPECT_EQ(walk.back(), winner);
    const UnitData* won = viewtest::PartsOf<GachaItemView>(popup)[static_cast<size_t>(winner)]->unitData;
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(UnitsOwned(), before + 1);
    const auto onBoard = playerGrid->GetAllUnits();
    // Compares addresses of unit data, not ids, and wants exactly one match, so the board must not
    // have held that unit before the roll.
    EXPECT_EQ(
        std::count_if(onBoard.begin(), onBoard.end(), [&](const auto& u) { return u->UnitData() == won; }),
        1);
    EXPECT_FALSE(ui->CanInteract());
    EXPECT_TRUE(viewtest::Part<engine::Button>(popup, "claimButton").gameObject().ActiveSelf());
    Oxbrace::BaseUIView* shown = nullptr;
    ASSERT_TRUE(ui->IsSpecificViewShown(UIName::FREE_UNIT_POPUP, &shown));
    EXPECT_EQ(viewtest::Part<engine::Label>(*shown, "nameText").text, won->displayName);
    Frames(60);
    EXPECT_EQ(freeUnitPopupsOpened, 1);
    EXPECT_EQ(UnitsOwned(), before + 1);
}

// The view manager putting the popup away mid-roll must neither swallow the watched ad nor leave the
// screen locked.
TEST_F(GachaPopupTest, APopupClosedUnderItsRollStillPaysAndLetsGoOfInput) {
    GachaPopup& popup = Open();
    const int before = UnitsOwned();
    Claim(popup);
    Frames(30);
    ASSERT_TRUE(popup.IsRolling());
    ui->CloseAllInLayer(Oxbrace::EUILayer::Popup);
    Frames(2);
    EXPECT_FALSE(popup.IsRolling());
    EXPECT_EQ(UnitsOwned(), before + 1);
    EXPECT_FALSE(ui->CanInteract());
    // Five more seconds, in which anything the interrupted roll left pending would show up as a
    // second unit.
    Frames(60 * 5);
    EXPECT_EQ(UnitsOwned(), before + 1);
}

}  // namespace
}  // namespace Quillfen
