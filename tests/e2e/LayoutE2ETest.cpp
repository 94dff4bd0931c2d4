/*
 * Runs the game at several window sizes and checks, from the rectangles of drawn frames, that what
 * a player reads is not hidden or cut off. One test walks the views, puts each through the states
 * LooksOf lists for it and hands the result to LayoutCheck; the other two compare the home
 * controls with the battlefield and the damage numbers with the level strip during a real battle.
 * Changes go through the game's shared managers, so what one step sets stays for the next until
 * something resets it. Frames have to run between a change and its measurement. Problems are
 * gathered as strings, and ExpectNone reports them together at the end of a test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/render/ScreenRects.h"
#include "engine/render/TextRenderer.h"
#include "framework/UI/UIManager.h"
#include "framework/UI/ViewTemplates.h"
#include "game/BossMode/BossModeConfigSO.h"
#include "game/BossMode/BossModeManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/PlayerController.h"
#include "game/Core/TutorialManager.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/DailyGift/DailyGiftConfigSO.h"
#include "game/DailyGift/DailyGiftManager.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/PVP/PVPManager.h"
#include "game/UI/BossMode/BossModeRewardPopup.h"
#include "game/UI/BossMode/BossWarningPopup.h"
#include "game/UI/Collection/MyCollectionPopup.h"
#include "game/UI/Menu/GameMenu.h"
#include "game/UI/Menu/LevelProgressItemView.h"
#include "game/UI/Offer/ExtraCashPopup.h"
#include "game/UI/Offer/ExtraUnitPopup.h"
#include "game/UI/Other/MessagePopup.h"
#include "game/UI/PVP/PVPMatchPopup.h"
#include "game/UI/PVP/PVPMenu.h"
#include "game/UI/Result/FreeUnitPopup.h"
#include "game/UI/Result/MergeUnitPopup.h"
#include "game/UI/Result/RefundPopup.h"
#include "game/UI/Result/RewardPopup.h"
#include "game/UI/Unit/BuyUnitButton.h"
#include "tests/e2e/GamePlayer.h"
#include "tests/e2e/LayoutCheck.h"

namespace {

using namespace Quillfen;
using Oxbrace::BaseUIView;

// Passes on the row that GetUnitData points to, not a copy, so a caller may keep its address. The
// main manager has to be up and the id has to be in the unit table, as both pointers are followed
// unchecked.
const UnitData& Unit(const char* id) {
    return *MainManager::I()->unitConfigSO->GetUnitData(id);
}

// What a view is given before a player sees it, as its callers fill it; a view with no entry opens
// as it is. Each entry returns the states worth a look, each shown by a step run on the open view.
using Look = std::pair<std::string, std::function<void(BaseUIView&)>>;
// Only builds the list; nothing touches the view until the caller runs a step. The steps of one
// view run in list order on the same game, so a later one starts from what the earlier one left.
// The refund look holds a reference to `player`, which therefore has to outlive the list.
std::vector<Look> LooksOf(const std::string& id, e2e::GamePlayer& player) {
    if (id == "MessagePopup")
        return {{"no network",
                 [](BaseUIView& v) { static_cast<MessagePopup&>(v).Init("Internet not available"); }}};
    if (id == "MergeUnitPopup")
        return {{"a new level-3 unit",
                 [](BaseUIView& v) { static_cast<MergeUnitPopup&>(v).Init(Unit("K3"), nullptr); }}};
    if (id == "RefundPopup")
        return {{"selling a unit", [&player](BaseUIView& v) {
                     // The cell is read when the step runs, not when the list is built, and a unit
                     // has to be standing on it by then.
                     static_cast<RefundPopup&>(v).Init(*player.Cell(12).Unit(), [](BaseUnit&) {});
                 }}};
    if (id == "FreeUnitPopup")
        return {{"a unit from the chest",
                 [](BaseUIView& v) { static_cast<FreeUnitPopup&>(v).Init(Unit("V4"), 1); }}};
    if (id == "RewardPopup") {
        return {{"a unit to look at",
                 [](BaseUIView& v) { static_cast<RewardPopup&>(v).Init(Unit("K2"), true, ""); }},
                {"a daily gift of coins", [](BaseUIView& v) {
                     // `front()` needs at least one row in the gift table.
                     const auto& gifts = DailyGiftManager::I()->Table()->RewardDatas();
                     static_cast<RewardPopup&>(v).Init(gifts.front(), false, "DailyGift");
                 }}};
    }
    if (id == "ExtraCashPopup")
        return {{"a coin offer",
                 [](BaseUIView& v) { static_cast<ExtraCashPopup&>(v).Init(12500, nullptr, nullptr); }}};
    if (id == "ExtraUnitPopup") {
        return {{"a unit offer", [](BaseUIView& v) {
                     ExtraUnitPopup::ExtraUnitPopupData data;
                     // These are the addresses of the table's own rows, which Unit returns by
                     // reference, so they do not dangle when the local `data` goes out of scope.
                     data.meleeUnitData = &Unit("K4");
                     data.rangedUnitData = &Unit("V4");
                     data.meleeUnitQuantity = data.rangedUnitQuantity = 2;
                     static_cast<ExtraUnitPopup&>(v).Init(data);
                 }}};
    }
    if (id == "BossWarningPopup")
        return {{"a boss coming", [](BaseUIView& v) { static_cast<BossWarningPopup&>(v).Init(Unit("K6")); }}};
    if (id == "BossModeRewardPopup") {
        return {{"a boss chest", [](BaseUIView& v) {
                     const auto& rows = BossModeManager::I()->GetBossModeConfigSO()->BossModeDatas();
                     static_cast<BossModeRewardPopup&>(v).Init(rows.front());
                 }}};
    }
    if (id == "PVPMatchingPopup") {
        return {{"searching", [](BaseUIView& v) {
                     auto [grid, name] = PVPManager::I()->GetRandomEnemyData();
                     static_cast<PVPMatchPopup&>(v).Init(name, grid);
                 }}};
    }
    if (id == "PVPMenu")
        return {
            {"counting down", [](BaseUIView& v) { static_cast<PVPMenu&>(v).Init("Bartholomew the Bold"); }}};
    if (id == "MyCollectionPopup") {
        std::vector<Look> tabs;
        // `tab` is captured by value because the steps run after this loop, and the function
        // itself, have ended.
        for (auto tab : {ECollectionTabType::Ranger, ECollectionTabType::Melee, ECollectionTabType::Skill,
                         ECollectionTabType::Map})
            tabs.push_back({"tab " + std::to_string(static_cast<int>(tab)),
                            [tab](BaseUIView& v) { static_cast<MyCollectionPopup&>(v).ChangeTab(tab); }});
        return tabs;
    }
    if (id == "GameTutorialMenu") {
        std::vector<Look> steps;
        // These steps ignore the view they are given and move the shared tutorial step instead, so
        // the open menu has to follow it during the frames run afterwards. The last one leaves the
        // tutorial at StartLevel2.
        for (auto step : {ETutorialStep::BuyRanged, ETutorialStep::MoveUnit, ETutorialStep::StartLevel1,
                          ETutorialStep::BuyMelee, ETutorialStep::MergeUnit, ETutorialStep::StartLevel2})
            steps.push_back({"step " + std::to_string(static_cast<int>(step)),
                             [step](BaseUIView&) { TutorialManager::I()->SetTutorialStep(step); }});
        return steps;
    }
    // A view that reads the game when it opens: the look is a fresh opening after `prepare`.
    auto reopened = [id](std::function<void()> prepare) {
        // The order matters: the view is closed, the state changed, and only then is the view
        // opened, so its opening code reads the new state. `id` and `prepare` are copied because
        // the returned step outlives this call.
        return [id, prepare](BaseUIView& v) {
            auto& ui = *Oxbrace::UIManager::I();
            ui.Close(v, false);
            prepare();
            ui.Open(id);
        };
    };
    if (id == "ResultPopup" || id == "PVPResultPopup") {
        return {{"a win", reopened([] { BattleManager::I()->IsPlayerWin = true; })},
                {"a loss", reopened([] { BattleManager::I()->IsPlayerWin = false; })}};
    }
    if (id == "PVPRankingPopup") {
        // The first look does nothing and relies on the ladder still being closed, so it has to
        // stay ahead of the one that unlocks it.
        return {{"the ladder closed", [](BaseUIView&) {}},
                {"the ladder open, its podium ranked", reopened([] { PVPManager::I()->Unlock(false); })}};
    }
    if (id == "SelectModePopup") {
        // The ranking popup's looks also call Unlock on this same manager, so the closed look sets
        // the state itself instead of counting on which view was visited first. The open look then
        // changes it under the view that is already showing.
        return {{"the arena closed", reopened([] { PVPManager::I()->SetIsUnlock(false); })},
                {"the arena open", [](BaseUIView&) { PVPManager::I()->Unlock(true); }}};
    }
    if (id == "GameMenu") {
        std::vector<Look> faces;
        for (auto face : {BuyUnitButton::EState::Normal, BuyUnitButton::EState::Ads,
                          BuyUnitButton::EState::Free, BuyUnitButton::EState::Offer})
            faces.push_back({"buy face " + std::to_string(static_cast<int>(face)), [face](BaseUIView& v) {
                                 // The face is forced on all the buy buttons found under the menu,
                                 // so one look shows them in the same state together.
                                 std::vector<BuyUnitButton*> buttons;
                                 v.gameObject().GetComponentsInChildren(buttons);
                                 for (BuyUnitButton* b : buttons) b->UpdateButton(face);
                             }});
        faces.push_back(
            {"a bonus level", [](BaseUIView&) { GameManager::I()->GameMode.SetValue(EGameMode::Bonus); }});
        // Besides being a look of its own, this undoes the bonus mode set just before, which would
        // otherwise stay on for the views that follow.
        faces.push_back(
            {"back to normal", [](BaseUIView&) { GameManager::I()->GameMode.SetValue(EGameMode::Normal); }});
        return faces;
    }
    // A view without an entry still gets one look that does nothing, so it is drawn and checked
    // once.
    return {{"as it opens", [](BaseUIView&) {}}};
}

// The game at one window size, on the tutorial menu of a new profile.
class LayoutE2E : public testing::TestWithParam<engine::Vec2> {
protected:
    LayoutE2E() : screen(GetParam()), run(data, true, "", screen), player(run) {}
    // A fatal failure here makes gtest skip the test body, so the tests can take the tutorial menu
    // as reached.
    void SetUp() override { ASSERT_TRUE(player.ReachTheTutorialMenu()); }

    // Joins the faults into one message, a line for each, along with their number and the window
    // size. It does not stop the test.
    void ExpectNone(const std::vector<std::string>& faults, const std::string& what) {
        std::string all;
        for (const std::string& f : faults) all += "\n  " + f;
        EXPECT_TRUE(faults.empty()) << faults.size() << " " << what << " at " << screen.x << "x" << screen.y
                                    << ":" << all;
    }

    // Members are built in this order, whatever the order of the constructor's initializer list:
    // `run` takes `data` and `screen`, and `player` takes `run`. They are destroyed in reverse, so
    // the game goes before its data folder. Moving a line here can hand over a member that is not
    // built yet.
    e2e::DataFolder data;
    const engine::Vec2 screen;
    e2e::GameRun run;
    e2e::GamePlayer player;
};

// Every view the game can open, in each of its looks, at the window sizes a player uses: no text runs
// out of its panel or under a button, a figure or another text, and each reads clearly on its face.
TEST_P(LayoutE2E, EveryViewShowsEveryTextWholeAndReadable) {
    UserData* profile = UserData::I();
    profile->SetCurLevel(3);  // from the level shown as 3 the merge popup offers its ad

    std::vector<std::string> faults;
    // With few or no templates registered the walk below would find no faults and pass without
    // having looked at much.
    ASSERT_GT(Oxbrace::ViewTemplates::Paths().size(), 30u);
    ASSERT_TRUE(e2e::ForEachView(player, [&](const std::string& id, BaseUIView& view) {
        for (const Look& look : LooksOf(id, player)) {
            look.second(view);
            // LayoutCheck reads where the last frame put things, so the frames have to come after
            // the step and before the check.
            player.Frames(80);  // the opening animation and a settled frame
            for (const std::string& fault : e2e::LayoutCheck::FaultsUnder(view.gameObject()))
                faults.push_back(id + " (" + look.first + "): " + fault);
        }
    }));
    ExpectNone(faults, "layout faults");
}

// Where a player sees the battlefield: each cell's tile, and each unit's figure and health bar.
std::vector<std::pair<std::string, engine::Rect>> BattlefieldOnScreen() {
    std::vector<std::pair<std::string, engine::Rect>> shown;
    auto add = [&](const engine::GameObject* go) {
        // A part that is missing or switched off is left out, so the list holds only what could be
        // seen; the caller checks that enough remains.
        if (!go || !go->ActiveInHierarchy()) return;
        if (auto rect = engine::ScreenRects::Of(*go)) shown.emplace_back(go->Path(), *rect);
    };
    for (Grid* grid : {GameManager::I()->playerGrid.Get(), GameManager::I()->enemyGrid.Get()}) {
        for (const auto& slotRef : grid->Slots()) {
            Slot* slot = slotRef.Get();
            add(&slot->gameObject());
            if (BaseUnit* unit = slot->Unit()) {
                for (const char* part : {"visual/figure", "unitCanvas/HpBar/background"})
                    if (engine::Transform* t = unit->transform().Find(part)) add(&t->gameObject());
            }
        }
    }
    return shown;
}

// Everything the home screen draws under `root` that a player reads or presses: its buttons, texts and
// the level strip's dots.
std::vector<std::pair<std::string, engine::Rect>> ControlsOnScreen(const engine::GameObject& root) {
    std::vector<std::pair<std::string, engine::Rect>> shown;
    std::vector<engine::Graphic*> graphics;
    root.GetComponentsInChildren(graphics);
    for (engine::Graphic* graphic : graphics) {
        const engine::GameObject& go = graphic->gameObject();
        // A label counts by its drawn lines rather than its box, which may be much larger than the
        // words. The `continue` keeps it out of the test below, and a label that draws nothing
        // adds nothing.
        if (auto* label = dynamic_cast<engine::Label*>(graphic)) {
            if (auto drawn = label->DrawnTextBounds()) shown.emplace_back(go.Path(), *drawn);
            continue;
        }
        // Other graphics count only if their own object is a control, so a plain background
        // picture may lie over the battlefield without being reported.
        const bool control = go.GetComponent<engine::Button>() || go.GetComponent<LevelProgressItemView>() ||
                             go.Name() == "levelGroup";
        if (control) shown.emplace_back(go.Path(), e2e::ShownRect(go));
    }
    return shown;
}

// The home screens keep their controls in the margins the battlefield leaves: none lies over a cell,
// a unit or a health bar, even with a row of the largest units at the front.
TEST_P(LayoutE2E, TheHomeScreensStandClearOfTheBattlefield) {
    for (int i = 0; i < 2; ++i) PlayerController::I()->SpawnPlayerUnit(Unit("K10"));
    auto& ui = *Oxbrace::UIManager::I();
    std::vector<std::string> faults;
    // The ASSERT inside returns from this lambda only, so a failed look does not keep the later
    // ones from being checked. It is there because an empty battlefield would let any control
    // pass.
    auto check = [&](const std::string& look) {
        player.Frames(80);
        const auto field = BattlefieldOnScreen();
        ASSERT_GT(field.size(), 30u);
        for (const std::string& id : {std::string("GameTutorialMenu"), std::string("GameMenu")}) {
            for (BaseUIView* view : ui.GetOpenedViewsWithIdentifier(id))
                for (const auto& [control, rect] : ControlsOnScreen(view->gameObject()))
                    for (const auto& [thing, where] : field)
                        if (e2e::LayoutCheck::Overlaps(rect, where))
                            faults.push_back(look + ": " + control + " over " + thing);
        }
    };
    // The comma makes both calls one loop body: the step is set first, then drawn and measured.
    for (auto step : {ETutorialStep::BuyRanged, ETutorialStep::MoveUnit, ETutorialStep::StartLevel1})
        TutorialManager::I()->SetTutorialStep(step),
            check("tutorial step " + std::to_string(static_cast<int>(step)));
    ui.Close("GameTutorialMenu");
    ui.Open("GameMenu");
    check("home");
    ExpectNone(faults, "controls over the battlefield");
}

// In a battle the level strip stays at the top while the battle camera zooms in: the damage numbers
// that rise over the enemy's back row stay under it instead of piling onto it.
TEST_P(LayoutE2E, DamageNumbersStayUnderTheLevelStrip) {
    auto& ui = *Oxbrace::UIManager::I();
    BaseUIView* menu = ui.Open("GameMenu");
    ASSERT_NE(menu, nullptr);
    player.Frames(30);
    engine::GameObject* strip = run.World().FindByPath("UIRoot/Menu/GameMenu/levelGroup");
    ASSERT_TRUE(strip && strip->ActiveInHierarchy());
    BattleManager::I()->StartBattle();
    int seen = 0;
    std::vector<std::string> faults;
    // The condition doubles as the probe: each call samples the numbers on screen, then reports
    // whether the battle is over.
    run.RunUntil(
        [&] {
            // Read again on each call, so the numbers are compared with where the strip stands at
            // that moment.
            const engine::Rect bar = e2e::ShownRect(*strip);
            // A damage text hangs under the unit it hit while it shows.
            std::vector<engine::TextRenderer*> texts, more;
            GameManager::I()->playerGrid->gameObject().GetComponentsInChildren(texts);
            GameManager::I()->enemyGrid->gameObject().GetComponentsInChildren(more);
            texts.insert(texts.end(), more.begin(), more.end());
            for (engine::TextRenderer* text : texts) {
                if (text->gameObject().Name() != "AttackText") continue;
                auto rect = engine::ScreenRects::Of(text->gameObject());
                if (!rect) continue;
                // Counts sightings, not hits: a number still showing on ten calls adds ten.
                ++seen;
                // Overlaps wants more than one pixel shared both ways, so a number that dips a
                // single pixel into the strip passes. At most five faults are kept, enough to show
                // the problem without flooding the report, while `seen` goes on counting.
                if (e2e::LayoutCheck::Overlaps(*rect, bar) && faults.size() < 5)
                    faults.push_back("\"" + text->text + "\" at y " + std::to_string(rect->y));
            }
            const auto state = GameManager::I()->GameState.Value();
            return state == EGameState::Win || state == EGameState::Lose;
        },
        60 * 60);
    // Without this, a battle in which no damage text was found would pass as having none over the
    // strip.
    EXPECT_GT(seen, 20) << "the battle showed no damage numbers";
    ExpectNone(faults, "damage numbers over the level strip");
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, LayoutE2E,
                         testing::Values(engine::Vec2{540, 1170}, engine::Vec2{800, 600},
                                         engine::Vec2{1080, 1920}),
                         [](const testing::TestParamInfo<engine::Vec2>& info) {
                             // Names a run by its size, such as 540x1170. The casts to int matter:
                             // gtest takes only letters, digits and underscores in these names,
                             // and a float would print with a decimal point.
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
