/*
 * Runs the tutorial's home screen from the saved tutorial step. Opening it adds listeners for the
 * step and for the bought-unit count, and closing it removes them. The step picks the hint to show
 * and starts the finger's loop between two board slots. A buy press is checked against the same
 * step, paid for, and moves the step on before the unit is spawned.
 */
#include "game/UI/Menu/GameTutorialMenu.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/UI/UIManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/PlayerController.h"
#include "game/Core/TutorialManager.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameSound.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/UI/Other/MessagePopup.h"

namespace Quillfen {

namespace {

void SetActive(engine::GameObject* go, bool active) {
    if (go && go->ActiveSelf() != active) go->SetActive(active);
}

// Gives null when there is no grid or it has too few slots: TUTORIAL_FROM_SLOT is 12, so the grid
// needs at least 13. The index must be 0 or more.
Slot* PlayerSlot(int index) {
    const GameManager& game = *GameManager::I();
    if (!game.playerGrid) return nullptr;
    const auto& slots = game.playerGrid->Slots();
    return index < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(index)].Get() : nullptr;
}

}  // namespace

void GameTutorialMenu::Awake() {
    // The button listeners stay on across closing and reopening, so a second Awake must not add
    // them again, or one press would act twice.
    if (_bound) return;
    _bound = true;
    if (_settingButton)
        _settingButton->onClick.Add([] {
            GameSound::PlayButtonSFX();
            Oxbrace::UIManager::I()->Open(Define::UIName::SETTINGS_POPUP);
        });
    if (_startButton) _startButton->onClick.Add(this, &GameTutorialMenu::StartButton_OnClick);
    for (BuyUnitButton* b : {_buyMeleeButton.Get(), _buyRangedButton.Get()})
        if (b)
            b->Init([this](EUnitType type, BuyUnitButton::EState state) { OnBuyButtonClicked(type, state); });
}

void GameTutorialMenu::OnOpen() {
    BaseUIView::OnOpen();
    if (!_subscribed) {
        _stepKey = TutorialManager::OnTutorialStepChanged.Add(
            this, &GameTutorialMenu::TutorialManager_OnTutorialStepChanged);
        _buyCountKey =
            UserData::OnBuyUnitCountChanged.Add(this, &GameTutorialMenu::UserData_OnBuyUnitCountChanged);
        _subscribed = true;
    }
    // The listeners report changes alone, so the prices and the step as they stand now are applied
    // by hand at each opening.
    RefreshPrices();
    TutorialManager_OnTutorialStepChanged(TutorialManager::I()->TutorialStep());
}

void GameTutorialMenu::OnClose() {
    BaseUIView::OnClose();
    // The finger's loop has no end of its own, so it is stopped before the early return below.
    _seq.Kill();
    if (!_subscribed) return;
    _subscribed = false;
    TutorialManager::OnTutorialStepChanged.Remove(_stepKey);
    UserData::OnBuyUnitCountChanged.Remove(_buyCountKey);
}

void GameTutorialMenu::RefreshPrices() {
    for (BuyUnitButton* b : {_buyMeleeButton.Get(), _buyRangedButton.Get()})
        if (b) b->UpdateButton(BuyUnitButton::EState::Normal);
}

void GameTutorialMenu::TutorialManager_OnTutorialStepChanged(ETutorialStep step) {
    SetActive(_buyRangedTutorial.Get(), step == ETutorialStep::BuyRanged);
    // MoveUnit and MergeUnit share one hint and one finger path; they differ in the slot
    // highlight.
    bool move = step == ETutorialStep::MoveUnit || step == ETutorialStep::MergeUnit;
    SetActive(_moveUnitTutorial.Get(), move);
    SetActive(_startTutorial.Get(), step == ETutorialStep::StartLevel1 || step == ETutorialStep::StartLevel2);
    SetActive(_buyMeleeTutorial.Get(), step == ETutorialStep::BuyMelee);
    if (move) HandleMoveUnitTutorial(step);
}

// The step moves on before the bought unit is placed, and placing it is what raises the price: the
// labels follow the count itself, so a price shown is always what the next press charges.
void GameTutorialMenu::UserData_OnBuyUnitCountChanged(EUnitType, int) {
    RefreshPrices();
}

void GameTutorialMenu::HandleMoveUnitTutorial(ETutorialStep step) {
    Slot* from = PlayerSlot(TUTORIAL_FROM_SLOT);
    Slot* to = PlayerSlot(TUTORIAL_TO_SLOT);
    if (!from || !to) return;
    // MoveUnit lights the target slot and MergeUnit puts it out. This comes before the camera and
    // finger checks, so the highlight follows the step even when the finger cannot be shown.
    to->ToggleHighlight(step == ETutorialStep::MoveUnit);
    engine::Camera* camera = engine::Camera::Main();
    if (!camera || !_moveUnitTutorialFinger) return;
    const Oxbrace::UIManager& ui = *Oxbrace::UIManager::I();
    float scale = ui.RootCanvas ? ui.RootCanvas->ScaleFactor() : 1;
    // The scale is a divisor below, so zero or less falls back to 1. At a scale of 2, a slot 600
    // pixels from the left puts the finger at 300 canvas units.
    if (scale <= 0) scale = 1;
    // Screen points count y down from the top; the finger is anchored at the canvas's lower left, so
    // its position counts y up, in canvas units.
    auto onCanvas = [&](const Slot& slot) {
        engine::Vec2 screen = camera->WorldToScreenPoint(slot.transform().Position());
        return engine::UISystem::ScreenToWorldPoint(screen) / scale;
    };
    engine::Vec2 a = onCanvas(*from);
    engine::Vec2 b = onCanvas(*to);
    _moveUnitTutorialFinger->SetAnchoredPosition(a);
    _seq.Kill();
    _seq = engine::Tweens::CreateSequence();
    // The tween gets just its end point, so the finger was set on the first slot above. One round
    // lasts 2 seconds, 1.5 of gliding and 0.5 of rest, then Restart puts the finger back; -1
    // repeats this until Kill.
    _seq.Append(engine::UITweens::DOAnchorPos(*_moveUnitTutorialFinger, b, FINGER_MOVE_SECONDS))
        .AppendInterval(FINGER_REST_SECONDS)
        .SetLoops(-1, engine::ELoopType::Restart);
}

// The button's own state is ignored: the game state, the step, the unit data and the coins decide,
// in that order.
void GameTutorialMenu::OnBuyButtonClicked(EUnitType unitType, BuyUnitButton::EState) {
    TutorialManager& tutorial = *TutorialManager::I();
    UserData& profile = *UserData::I();
    PlayerController& controller = *PlayerController::I();
    const MainManager& main = *MainManager::I();
    if (!main.unitConfigSO || GameManager::I()->GameState.Value() != EGameState::Home) return;
    bool melee = unitType == EUnitType::Melee;
    // A click the step does not ask for would leave the tutorial on a step it cannot finish.
    if (tutorial.TutorialStep() != (melee ? ETutorialStep::BuyMelee : ETutorialStep::BuyRanged)) return;
    const UnitData* unitData = main.unitConfigSO->GetUnitData(unitType, 1);
    if (!unitData) return;
    // Payment is the last check, so a missing unit row costs nothing, and a failed payment leaves
    // the step and the board as they were.
    if (!profile.SpendCoin(CoinCalculator::GetUnitPrice(unitType), true)) return;
    GameSound::PlaySFX(Define::SoundName::SFX_BUY);
    if (melee) {
        tutorial.SetTutorialStep(ETutorialStep::MergeUnit);
        // A taken cell sends the unit on to the next free one; nothing standing there is replaced.
        controller.SpawnPlayerUnit(*unitData, PlayerSlot(TUTORIAL_FROM_SLOT));
    } else {
        tutorial.SetTutorialStep(ETutorialStep::MoveUnit);
        controller.SpawnPlayerUnit(*unitData);
    }
}

void GameTutorialMenu::StartButton_OnClick() {
    GameSound::PlayButtonSFX();
    if (GameManager::I()->GameState.Value() != EGameState::Home) return;
    // Offline, the press ends before the hint is hidden, so it still tells the player what to
    // press.
    if (MessagePopup::ShowIfOffline()) return;
    SetActive(_startTutorial.Get(), false);
    GameAds::I()->ShowBanner();
    BattleManager::I()->StartBattle();
}

}  // namespace Quillfen
