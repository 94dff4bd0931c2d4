#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/TutorialManager.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/UserData.h"
#include "game/UI/Menu/GameMenu.h"
#include "tests/e2e/GameRun.h"

namespace {

using e2e::DataFolder;
using e2e::GameRun;
using engine::PlatformEvent;
using Quillfen::EGameState;
using Quillfen::ETutorialStep;

constexpr const char* MENU = "UIRoot/Menu/GameMenu";
const std::string GROUP = std::string(MENU) + "/buttonGroup";

// A person at the window: presses and drags go through the platform's event queue.
class Player {
public:
    explicit Player(GameRun& run) : _run(run) {}

    void Frames(int count) { _run.RunUntil([] { return false; }, count); }
    void Click(const std::string& path) {
        // A person waits for the fade between screens to clear before pressing.
        ASSERT_TRUE(_run.RunUntil([&] { return _run.IsActive(path) && !_run.IsActive("UIRoot/AlwaysOnTop/FaderUI"); },
                                  120))
            << path;
        engine::GameObject* go = _run.World().FindByPath(path);
        ASSERT_NE(go, nullptr) << path;
        engine::Vec2 at = go->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        Push(PlatformEvent::Kind::PointerDown, at);
        Frames(2);
        Push(PlatformEvent::Kind::PointerUp, at);
        Frames(2);
    }
    void DragCell(int from, int to) {
        engine::Vec2 a = CellOnScreen(from), b = CellOnScreen(to);
        Push(PlatformEvent::Kind::PointerDown, a);
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            Push(PlatformEvent::Kind::PointerMove, a + (b - a) * (static_cast<float>(i) / 10));
            Frames(1);
        }
        Push(PlatformEvent::Kind::PointerUp, b);
        Frames(2);
    }
    void Key(engine::KeyCode key) {
        PlatformEvent e;
        e.kind = PlatformEvent::Kind::KeyDown;
        e.key = key;
        _run.Platform().Push(e);
        Frames(1);
        e.kind = PlatformEvent::Kind::KeyUp;
        _run.Platform().Push(e);
        Frames(1);
    }
    EGameState State() const { return Quillfen::GameManager::I()->GameState.Value(); }
    // Presses `start`, plays the fight out and collects; true for a win.
    // An empty `start` starts with the Space key.
    bool Fight(const std::string& start) {
        if (start.empty()) {
            Key(engine::KeyCode::Space);
        } else {
            Click(start);
        }
        EXPECT_NE(State(), EGameState::Home) << "the battle did not start";
        EXPECT_TRUE(_run.RunUntil([&] { return State() == EGameState::Win || State() == EGameState::Lose; },
                                  120 * 60));
        bool won = State() == EGameState::Win;
        // Its collect button shows after a few seconds.
        const std::string collect = "UIRoot/Popup/ResultPopup/card/collectButton";
        EXPECT_TRUE(_run.RunUntil([&] { return _run.IsActive(collect); }, 10 * 60)) << "no result popup";
        Click(collect);
        EXPECT_TRUE(_run.RunUntil([&] { return State() == EGameState::Home; }, 10 * 60));
        return won;
    }
    std::string IdAt(int index) const {
        Quillfen::BaseUnit* unit = Cell(index).Unit();
        return unit && unit->UnitData() ? unit->UnitData()->id : "";
    }

private:
    Quillfen::Slot& Cell(int index) const {
        return *Quillfen::GameManager::I()->playerGrid->Slots()[static_cast<size_t>(index)];
    }
    engine::Vec2 CellOnScreen(int index) const {
        return engine::Camera::Main()->WorldToScreenPoint(Cell(index).transform().Position());
    }
    void Push(PlatformEvent::Kind kind, engine::Vec2 at) {
        PlatformEvent e;
        e.kind = kind;
        e.position = at;
        _run.Platform().Push(e);
    }

    GameRun& _run;
};

// After the two guided levels the home menu takes over: its buy buttons spend the coins and place
// units, and its Start button runs a battle, hiding the controls until the result is collected.
TEST(MenuE2E, AfterTheTutorialTheHomeMenuBuysAndStartsBattles) {
    DataFolder data;
    GameRun run(data);
    Player player(run);
    ASSERT_TRUE(run.RunUntil([&] {
        return run.World().GetScene("Game") && !run.IsActive("UIRoot/AlwaysOnTop/LoadingUI") &&
               run.IsActive("UIRoot/Menu/GameTutorialMenu/startButton");
    }));
    auto& profile = *Quillfen::UserData::I();
    EXPECT_FALSE(run.IsActive(MENU));  // the tutorial comes first

    player.Click("UIRoot/Menu/GameTutorialMenu/buyRangedButton");
    player.DragCell(12, 2);
    ASSERT_TRUE(player.Fight("UIRoot/Menu/GameTutorialMenu/startButton")) << "level 1 lost";
    player.Click("UIRoot/Menu/GameTutorialMenu/buyMeleeButton");
    player.DragCell(12, 2);
    // The first merge's new-unit popup stands over the menu; the key starts the fight behind it.
    ASSERT_TRUE(player.Fight("")) << "level 2 lost";
    ASSERT_EQ(Quillfen::TutorialManager::I()->TutorialStep(), ETutorialStep::Completed);

    // Home: the menu with its controls, the stand-in's buttons gone.
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(GROUP + "/startButton"); }, 120));
    EXPECT_TRUE(run.RunUntil([&] { return !Oxbrace::UIManager::I()->IsSpecificViewShown("FaderUI"); }, 120))
        << "the fade that closed the last tutorial result never ended";
    EXPECT_FALSE(run.IsActive("UIRoot/Menu/GameTutorialMenu/startButton"));
    EXPECT_TRUE(run.IsActive(std::string(MENU) + "/levelGroup"));

    // A buy at the price, by the mouse.
    int price = Quillfen::CoinCalculator::GetUnitPrice(Quillfen::EUnitType::Ranged);
    profile.AddCoin(price, true);
    int coins = profile.Coin();
    const std::string buy = GROUP + "/buyGroup/buyRangedUnitButton";
    ASSERT_TRUE(run.IsActive(buy + "/normalGroup"));
    player.Click(buy);
    EXPECT_EQ(profile.Coin(), coins - price);
    EXPECT_EQ(player.IdAt(10), "V1");

    // Start from the menu: the controls hide during the battle and come back with the result.
    auto* menu = run.World().FindByPath(MENU)->GetComponent<Quillfen::GameMenu>();
    ASSERT_NE(menu, nullptr);
    int chains = menu->ChainRuns();
    int battles = Quillfen::BattleManager::I()->BattleCount;
    player.Fight(GROUP + "/startButton");
    EXPECT_EQ(Quillfen::BattleManager::I()->BattleCount, battles + 1);
    // The closed result screen runs the chain once, and the curtain of its fade lifts.
    EXPECT_TRUE(run.RunUntil([&] { return menu->ChainRuns() == chains + 1; }, 120));
    EXPECT_TRUE(run.RunUntil([&] { return run.IsActive(GROUP + "/startButton"); }, 120));
    player.Frames(120);
    EXPECT_EQ(menu->ChainRuns(), chains + 1);
    EXPECT_FALSE(Oxbrace::UIManager::I()->IsSpecificViewShown("FaderUI"));
}

}  // namespace
