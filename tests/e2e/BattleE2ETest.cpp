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
#include "tests/e2e/GameRun.h"

namespace {

using e2e::DataFolder;
using e2e::GameRun;
using engine::PlatformEvent;
using Quillfen::EGameState;
using Quillfen::ETutorialStep;

// Drives the game scene as a person at the window would: presses, drags and keys go through the
// platform's event queue, one frame at a time.
class Player {
public:
    explicit Player(GameRun& run) : _run(run) {}

    bool WaitForGame() {
        return _run.RunUntil([&] {
            return _run.World().GetScene("Game") && !_run.IsActive("UIRoot/AlwaysOnTop/LoadingUI") &&
                   Quillfen::GameManager::I() && _run.IsActive("UIRoot/Menu/GameTutorialMenu/startButton");
        });
    }
    void Frames(int count) { _run.RunUntil([] { return false; }, count); }

    void Click(const std::string& path) {
        // A person waits for the fade between screens to clear before pressing.
        _run.RunUntil([&] { return _run.IsActive(path) && !_run.IsActive("UIRoot/AlwaysOnTop/FaderUI"); }, 120);
        engine::GameObject* go = _run.World().FindByPath(path);
        ASSERT_NE(go, nullptr) << path;
        auto* rect = go->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << path;
        engine::Vec2 at = rect->ScreenRect().Center();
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

    Quillfen::Slot& Cell(int index) const {
        return *Quillfen::GameManager::I()->playerGrid->Slots()[static_cast<size_t>(index)];
    }
    std::string IdAt(int index) const {
        Quillfen::BaseUnit* unit = Cell(index).Unit();
        return unit && unit->UnitData() ? unit->UnitData()->id : "";
    }
    EGameState State() const { return Quillfen::GameManager::I()->GameState.Value(); }

    // Space, then the whole fight; returns the coins paid for it once the next army stands.
    int FightWithTheKey(bool& won) {
        int before = Quillfen::UserData::I()->Coin();
        Key(engine::KeyCode::Space);
        EXPECT_NE(State(), EGameState::Home);
        bool ended = _run.RunUntil([&] { return State() == EGameState::Win || State() == EGameState::Lose; }, 120 * 60);
        EXPECT_TRUE(ended) << "the battle did not end";
        won = State() == EGameState::Win;
        // The result popup comes up; its collect button shows after a few seconds and pays.
        const std::string collect = "UIRoot/Popup/ResultPopup/card/collectButton";
        EXPECT_TRUE(_run.RunUntil([&] { return _run.IsActive(collect); }, 10 * 60)) << "no result popup";
        Click(collect);
        EXPECT_TRUE(_run.RunUntil([&] { return State() == EGameState::Home; }, 10 * 60));
        return Quillfen::UserData::I()->Coin() - before;
    }

private:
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
    Player player(run);
    ASSERT_TRUE(player.WaitForGame());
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
    int paid = player.FightWithTheKey(won);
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

    paid = player.FightWithTheKey(won);
    ASSERT_TRUE(won) << "level 2 lost";
    ExpectWinPayout(paid, 1);
    EXPECT_EQ(profile.CurLevel(), 2);
    EXPECT_EQ(tutorial.TutorialStep(), ETutorialStep::Completed);
    EXPECT_EQ(profile.GetPlayerGridData().ToGridString(), ",,K2,, ,,,, V1,,,,V1");
}

}  // namespace
