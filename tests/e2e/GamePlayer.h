#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/BaseUIView.h"
#include "framework/UI/UIManager.h"
#include "framework/UI/ViewTemplates.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/PlayerController.h"
#include "game/Core/TutorialManager.h"
#include "game/Core/Unit/BaseUnit.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/PointerHand.h"

namespace e2e {

// Drives the game scene as a person at the window would: presses, drags and keys go through the
// platform's event queue, one frame at a time.
class GamePlayer {
public:
    static constexpr const char* BUY_RANGED = "UIRoot/Menu/GameMenu/buttonGroup/buyGroup/buyRangedUnitButton";
    static constexpr const char* SELL_AREA = "UIRoot/Menu/GameMenu/buttonGroup/buyGroup/refundIcon";

    explicit GamePlayer(GameRun& run) : _run(run), _hand(run) {}

    void Frames(int count) { _hand.Frames(count); }

    // A fresh profile's start: through the loading screen to the tutorial menu of the first level.
    bool ReachTheTutorialMenu() {
        return _run.RunUntil(
            [&] { return _run.GameSceneUp() && _run.IsActive("UIRoot/Menu/GameTutorialMenu/startButton"); });
    }

    // A fresh profile's start played through the tutorial's two levels to the home menu, the tutorial
    // completed. False (with the failure reported) when it did not get there.
    bool ReachTheHomeMenu() {
        if (!ReachTheTutorialMenu()) {
            ADD_FAILURE() << "the tutorial menu never came up";
            return false;
        }
        PlayThroughTheTutorial();
        const Quillfen::ETutorialStep step = Quillfen::TutorialManager::I()->TutorialStep();
        EXPECT_EQ(step, Quillfen::ETutorialStep::Completed) << "the tutorial is not completed";
        return !::testing::Test::HasFatalFailure() && step == Quillfen::ETutorialStep::Completed;
    }

    // `moving`: the target never stands still (the skills offer button); it is pressed where it is.
    void Click(const std::string& path, bool moving = false) {
        ASSERT_TRUE(_hand.Click(path, moving)) << path;
    }
    void DragCell(int from, int to) { _hand.Drag(CellOnScreen(from), CellOnScreen(to)); }

    Quillfen::Slot& Cell(int index) const { return PointerHand::Cell(index); }
    std::string IdAt(int index) const {
        Quillfen::BaseUnit* unit = Cell(index).Unit();
        return unit && unit->UnitData() ? unit->UnitData()->id : "";
    }
    int Count(const std::string& id) const {
        int n = 0;
        for (int i = 0; i < Quillfen::Grid::SLOT_COUNT; ++i) n += IdAt(i) == id ? 1 : 0;
        return n;
    }
    Quillfen::EGameState State() const { return Quillfen::GameManager::I()->GameState.Value(); }
    // A pointer event at a screen point, for what has no name to click (a spot on a world object, a
    // press held across frames).
    void Push(engine::PlatformEvent::Kind kind, engine::Vec2 at) { _hand.Push(kind, at); }

    // Presses `start`, plays the fight out and collects the result once the home screen is back;
    // true for a win.
    bool Fight(const std::string& start) {
        using Quillfen::EGameState;
        Click(start);
        EXPECT_NE(State(), EGameState::Home) << "the battle did not start";
        bool ended = _run.RunUntil([&] { return State() == EGameState::Win || State() == EGameState::Lose; },
                                   120 * 60);
        EXPECT_TRUE(ended) << "the battle did not end";
        bool won = State() == EGameState::Win;
        // The result popup comes up; its collect button shows after a few seconds and pays.
        const std::string collect = "UIRoot/Popup/ResultPopup/card/collectButton";
        EXPECT_TRUE(_run.RunUntil([&] { return _run.IsActive(collect); }, 10 * 60)) << "no result popup";
        Click(collect);
        EXPECT_TRUE(_run.RunUntil([&] { return State() == EGameState::Home; }, 10 * 60));
        EXPECT_EQ(ViewsShownTwice(), "");
        return won;
    }

    // A new player's first two levels: the archer buy, the drag to the front, the first fight, the
    // swordsman buy and the merge (with its new-unit popup), the second fight. Ends on the home menu
    // with the popups of its chain closed.
    void PlayThroughTheTutorial() {
        const std::string menu = "UIRoot/Menu/GameTutorialMenu";
        Click(menu + "/buyRangedButton");
        DragCell(12, 2);
        EXPECT_TRUE(Fight(menu + "/startButton")) << "level 1 lost";
        Click(menu + "/buyMeleeButton");
        DragCell(12, 2);
        Click("UIRoot/Popup/MergeUnitPopup/card/okButton");
        EXPECT_TRUE(Fight(menu + "/startButton")) << "level 2 lost";
        // The home menu takes over, and reaching the third level brings up its popups.
        ASSERT_TRUE(_run.RunUntil(
            [&] { return _run.IsActive("UIRoot/Menu/GameMenu/buttonGroup/startButton"); }, 600));
        EXPECT_EQ(ViewsShownTwice(), "");
        PutAwayWhatTheChainBrings();
    }

    // The screens shown more than once at the same time, as the object tree holds them ("GameMenu x2"),
    // leaving out those made to show several times at once (coin flights).
    std::string ViewsShownTwice() const {
        std::string twice;
        for (const char* layer : {"Background", "Menu", "Popup", "AlwaysOnTop"}) {
            engine::GameObject* container = _run.World().FindByPath(std::string("UIRoot/") + layer);
            if (!container) continue;
            std::map<std::string, int> shown;
            for (const engine::Transform* child : container->transform().Children()) {
                const engine::GameObject& view = child->gameObject();
                const auto* base = view.GetComponent<Oxbrace::BaseUIView>();
                if (view.ActiveInHierarchy() && (!base || base->IsUnique())) ++shown[view.Name()];
            }
            for (const auto& [name, count] : shown)
                if (count > 1) twice += (twice.empty() ? "" : ", ") + name + " x" + std::to_string(count);
        }
        return twice;
    }

    // After a won battle the home menu brings up its chain of popups one after another, each once the
    // one before has closed. The player closes each with its close button (any other popup through
    // its own close) until nothing has come up for a few seconds.
    void PutAwayWhatTheChainBrings() {
        auto& ui = *Oxbrace::UIManager::I();
        for (int round = 0; round < 12; ++round) {
            if (!_run.RunUntil([&] { return ui.IsPopupShown(); }, 180)) return;
            for (Oxbrace::BaseUIView* view : ui.GetOpenedViewsInLayer(Oxbrace::EUILayer::Popup)) {
                const std::string close = "UIRoot/Popup/" + view->Identifier + "/card/closeButton";
                if (_run.IsActive(close))
                    Click(close);
                else
                    view->CloseSelf(false);
            }
            ASSERT_TRUE(_run.RunUntil([&] { return !ui.IsPopupShown(); }, 600)) << "a popup would not close";
        }
        ADD_FAILURE() << "the popups kept coming";
    }

    // Presses the buy button at `button` until the board is full, when the sell area takes the buy
    // buttons' place.
    void FillTheBoard(const std::string& button) {
        const auto& controller = *Quillfen::PlayerController::I();
        for (int buys = 0; !controller.IsFullSlot.Value() && buys < Quillfen::Grid::SLOT_COUNT; ++buys)
            Click(button);
        ASSERT_TRUE(controller.IsFullSlot.Value()) << "the board did not fill";
    }
    // Drops the unit of a cell on the sell area of a full board, which opens the refund popup.
    void OfferForSale(int cell) { DragCellOnto(cell, SELL_AREA); }

    // Drags the unit of a cell onto a UI target (the sell area) and lets go there.
    void DragCellOnto(int from, const std::string& path) {
        engine::Vec2 a = CellOnScreen(from);
        Push(engine::PlatformEvent::Kind::PointerDown, a);
        Frames(1);
        Push(engine::PlatformEvent::Kind::PointerMove, a + engine::Vec2(0, 30));  // picks the unit up
        Frames(2);
        engine::GameObject* go = _run.World().FindByPath(path);
        ASSERT_TRUE(go && go->ActiveInHierarchy()) << path << " is not shown while a unit is dragged";
        _hand.MoveAndLetGo(a, go->GetComponent<engine::RectTransform>()->ScreenRect().Center());
    }

private:
    static engine::Vec2 CellOnScreen(int index) { return PointerHand::OnScreen(PointerHand::Cell(index)); }

    GameRun& _run;
    PointerHand _hand;
};

// Opens every view the game can open, one after another (the rows of lists are left to their views),
// has `look` look at it, and closes it again; the tutorial menu, which the game stands on, stays open.
// False (with the failure reported) when a view would not open; the views after it are not visited.
inline bool ForEachView(GamePlayer& player,
                        const std::function<void(const std::string& id, Oxbrace::BaseUIView& view)>& look) {
    auto& ui = *Oxbrace::UIManager::I();
    for (const std::string& path : Oxbrace::ViewTemplates::Paths()) {
        const std::string id = path.substr(3);
        if (id.find('/') != std::string::npos) continue;
        Oxbrace::BaseUIView* view = ui.Open(id);
        if (!view) {
            ADD_FAILURE() << id << " did not open";
            return false;
        }
        look(id, *view);
        if (id != "GameTutorialMenu") ui.Close(*view, false);
        player.Frames(2);
    }
    return true;
}

}  // namespace e2e
