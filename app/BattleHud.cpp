/*
 * Builds the in-game HUD canvas and keeps it in step with the game state. Build creates the
 * widgets and stores references to them, then Start connects the buttons and installs one callback
 * each in BattleManager and PlayerController, which OnDestroy takes out again. Refresh runs once
 * at the start and then on every update, and compares before it writes, so unchanged texts and
 * visibility are left alone. Coins leave the profile in Buy and enter it in PayAndGoHome, which
 * also moves the level on and starts the result line.
 */
#include "app/BattleHud.h"

#include <string>

#include "app/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/PlayerController.h"
#include "game/Core/TutorialManager.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/GameSound.h"
#include "game/Main/MainManager.h"
#include "game/Main/Define.h"
#include "game/Main/UserData.h"
#include "game/UI/Menu/RefundIcon.h"
#include "framework/UI/UIManager.h"

namespace app {

using namespace engine;
using namespace app::ui;
using Quillfen::BattleManager;
using Quillfen::EGameMode;
using Quillfen::EGameState;
using Quillfen::ETutorialStep;
using Quillfen::EUnitType;
using Quillfen::GameManager;
using Quillfen::PlayerController;
using Quillfen::TutorialManager;
using Quillfen::UserData;

namespace {

// Index into the player grid's slots, so the grid needs at least 13 of them. It has to stay the
// cell that the hint texts call the front middle one.
constexpr int TUTORIAL_MELEE_SLOT = 12;

const char* HintFor(ETutorialStep step) {
    switch (step) {
        case ETutorialStep::BuyRanged: return "Buy an archer";
        case ETutorialStep::MoveUnit: return "Drag your swordsman to the front middle cell";
        case ETutorialStep::StartLevel1: return "Press Battle! (or Space)";
        case ETutorialStep::BuyMelee: return "Buy a swordsman";
        case ETutorialStep::MergeUnit: return "Drag it onto the swordsman in the front middle cell";
        case ETutorialStep::StartLevel2: return "Press Battle! (or Space)";
        case ETutorialStep::Completed: return "Drag a unit onto its twin to merge";
    }
    // The switch has no default, so a step without a case of its own ends here and shows no hint.
    return "";
}

}  // namespace

BattleHud& BattleHud::Build() {
    GameObject& root = GameObject::Create<RectTransform>("GameHud");
    root.AddComponent<Canvas>().sortingOrder = 5;  // under the views' canvas
    root.AddComponent<CanvasScaler>();
    auto& hud = root.AddComponent<BattleHud>();
    Transform* t = &root.transform();

    // The labels and the two buy buttons start without text because Refresh fills them from the
    // profile and the prices.
    hud._levelText = &Text(t, "levelText", "", 64, palette::Accent, Anchor::Top(), {0, -70}, {900, 90});
    hud._levelText->bold = true;
    hud._coinText = &Text(t, "coinText", "", 52, palette::Text, Anchor::Top(), {0, -150}, {900, 80});
    hud._resultText = &Text(t, "resultText", "", 96, palette::Accent, Anchor::Center(), {0, 60}, {1000, 160});
    hud._resultText->bold = true;
    hud._hintText = &Text(t, "hintText", "", 40, palette::Text, Anchor::Bottom(), {40, 390}, {640, 80});

    hud._buyMeleeButton = &TextButton(t, "buyMeleeButton", "", palette::Card, Anchor::Bottom(), {-360, 250}, {320, 150});
    hud._startBattleButton =
        &TextButton(t, "startBattleButton", "Battle!", palette::Bad, Anchor::Bottom(), {0, 250}, {300, 150});
    hud._buyRangedButton =
        &TextButton(t, "buyRangedButton", "", palette::Card, Anchor::Bottom(), {360, 250}, {320, 150});
    Image& sell = Panel(t, "sellIcon", Sprite::Rounded(30), Color::FromBytes(120, 60, 50, 200), Anchor::Bottom(),
                        {-430, 390}, {170, 90});
    sell.raycastTarget = false;  // a dragged unit is dropped on it: it must not take the press
    Text(&sell.transform(), "label", "Sell", 44, palette::Text, Anchor::Stretch(), {}, {0, 0}).raycastTarget = false;
    hud._sellIcon = &RectOf(sell.gameObject());
    return hud;
}

void BattleHud::Start() {
    // The button adds the click sound here, so a battle started with Space goes through the same
    // StartBattle without it.
    _startBattleButton->onClick.Add([this] {
        Quillfen::GameSound::PlayButtonSFX();
        StartBattle();
    });
    _buyMeleeButton->onClick.Add([this] { Buy(true); });
    _buyRangedButton->onClick.Add([this] { Buy(false); });
    // This callback and the next one capture this, so they may not outlive the HUD: OnDestroy
    // resets both.
    if (BattleManager* battle = BattleManager::I()) battle->resultScreenStandIn = [this] { PayAndGoHome(); };
    if (PlayerController* controller = PlayerController::I()) {
        controller->isPointerOverRefundIcon = [this] {
            if (Quillfen::RefundIcon::IsDropOnTarget()) return true;
            // Refresh hides the sell panel outside the home state, and a hidden panel still has a
            // rectangle. The active check keeps a unit dropped there from counting as sold.
            return _sellIcon && _sellIcon->gameObject().ActiveInHierarchy() &&
                   _sellIcon->ContainsScreenPoint(Input::PointerPosition());
        };
    }
    // Hidden until CRShowResult has something to show. The Refresh after it gives the widgets
    // their texts and visibility before the first update.
    _resultText->gameObject().SetActive(false);
    Refresh();
}

void BattleHud::OnDestroy() {
    // Each manager is fetched again and tested, since it may already be gone when the scene is
    // torn down.
    if (BattleManager* battle = BattleManager::I()) battle->resultScreenStandIn = nullptr;
    if (PlayerController* controller = PlayerController::I()) controller->isPointerOverRefundIcon = nullptr;
}

void BattleHud::Update() {
    if (Input::GetKeyDown(KeyCode::Space)) StartBattle();
    Refresh();
}

void BattleHud::StartBattle() {
    GameManager* game = GameManager::I();
    BattleManager* battle = BattleManager::I();
    // The one gate for both the button and the Space key: outside the home state a press does
    // nothing, so a running battle is not started twice.
    if (!game || !battle || game->GameState.Value() != EGameState::Home) return;
    battle->StartBattle();
}

// Like the tutorial menu's buy buttons: an archer bought at the first step moves the tutorial on, and a
// swordsman bought during the tutorial goes to the cell the tutorial points at.
void BattleHud::Buy(bool melee) {
    Quillfen::GameSound::PlayButtonSFX();
    UserData* profile = UserData::I();
    PlayerController* controller = PlayerController::I();
    const Quillfen::MainManager* main = Quillfen::MainManager::I();
    GameManager* game = GameManager::I();
    if (!profile || !controller || !main || !main->unitConfigSO || !game) return;
    if (game->GameState.Value() != EGameState::Home) return;
    EUnitType type = melee ? EUnitType::Melee : EUnitType::Ranged;
    const Quillfen::UnitData* row = main->unitConfigSO->GetUnitData(type, 1);
    int price = Quillfen::CoinCalculator::GetUnitPrice(type);
    // Every reason to refuse is tested before the coins are spent, so a missing data row, a short
    // balance or a full board costs nothing. A balance equal to the price is enough: with 50
    // coins, a unit for 50 can be bought.
    if (!row || profile->Coin() < price || controller->IsFullSlot.Value()) return;
    profile->SpendCoin(price, true);
    TutorialManager* tutorial = TutorialManager::I();
    bool inTutorial = tutorial && !tutorial->IsCompleted();
    if (melee && inTutorial) {
        // Without a player grid the slot passed on is null. The step then moves to MergeUnit,
        // whose hint tells the player to drag the new unit onto the swordsman.
        controller->SpawnPlayerUnit(*row, game->playerGrid ? game->playerGrid->Slots()[TUTORIAL_MELEE_SLOT].Get() : nullptr);
        tutorial->SetTutorialStep(ETutorialStep::MergeUnit);
    } else {
        controller->SpawnPlayerUnit(*row);
        // Only the BuyRanged step is moved on, so an archer bought later in the tutorial does not
        // set it back to MoveUnit.
        if (!melee && inTutorial && tutorial->TutorialStep() == ETutorialStep::BuyRanged)
            tutorial->SetTutorialStep(ETutorialStep::MoveUnit);
    }
}

// What the result screen will do: pay the win or loss reward, advance the level after a campaign win
// and bring the next army.
void BattleHud::PayAndGoHome() {
    UserData* profile = UserData::I();
    GameManager* game = GameManager::I();
    BattleManager* battle = BattleManager::I();
    if (!profile || !game || !battle) return;
    // Outcome and reward are read before the level changes and the next army is spawned, so the
    // result line shows the figures of the battle just fought.
    bool isWin = battle->IsPlayerWin;
    int reward = isWin ? Quillfen::CoinCalculator::GetWinCoin() : Quillfen::CoinCalculator::GetLoseCoin();
    profile->AddCoin(reward, true);
    // A loss, or a win in another mode, pays coins but leaves the level as it is. The new level is
    // stored before SpawnLevel runs, so the spawn already finds it in the profile.
    if (isWin && game->GameMode.Value() == EGameMode::Normal) profile->SetCurLevel(profile->CurLevel() + 1);
    game->SpawnLevel();
    StartCoroutine(CRShowResult(isWin, reward));
}

// The parameters are taken by value because the coroutine is suspended while the line is up. A win
// worth 50 reads "Victory!  +50", and the text is hidden again after 2.5 seconds.
Routine BattleHud::CRShowResult(bool isWin, int reward) {
    _resultText->text = std::string(isWin ? "Victory!" : "Defeat") + "  +" + std::to_string(reward);
    _resultText->color = isWin ? palette::Accent : palette::Bad;
    _resultText->gameObject().SetActive(true);
    co_await WaitForSecondsRealtime(2.5f);
    _resultText->gameObject().SetActive(false);
}

void BattleHud::Refresh() {
    UserData* profile = UserData::I();
    GameManager* game = GameManager::I();
    if (!profile || !game) return;
    // Once the home menu is up it carries the buttons, the level and the coins; the HUD keeps the
    // tutorial's hint and the result line.
    const Oxbrace::UIManager* ui = Oxbrace::UIManager::I();
    bool menuShown = ui && (ui->IsSpecificViewShown(Quillfen::Define::UIName::GAME_MENU) ||
                            ui->IsSpecificViewShown(Quillfen::Define::UIName::GAME_TUTORIAL_MENU));
    for (Label* label : {_levelText.Get(), _coinText.Get()})
        if (label && label->gameObject().ActiveSelf() == menuShown) label->gameObject().SetActive(!menuShown);
    // Folds the game state and the menus into one flag that drives the three buttons, the sell
    // panel and the hint below.
    bool home = game->GameState.Value() == EGameState::Home && !menuShown;
    // The stored level counts from 0, so a new profile with level 0 reads "Level 1".
    std::string level = "Level " + std::to_string(profile->CurLevel() + 1);
    if (_levelText->text != level) _levelText->text = level;
    // The text follows DisplayCoin, whereas Buy checks Coin, so what is shown need not be the
    // amount that decides a purchase.
    std::string coins = "Coins " + Quillfen::CoinCalculator::GetNumberText(profile->DisplayCoin(), 100000);
    if (_coinText->text != coins) _coinText->text = coins;
    // Writes to the child named "label" that carries a button's text, and does nothing if that
    // child or its Label is absent.
    auto caption = [](Button& button, const std::string& text) {
        if (Transform* label = button.transform().Find("label"))
            if (auto* l = label->gameObject().GetComponent<Label>(); l && l->text != text) l->text = text;
    };
    caption(*_buyMeleeButton, "Sword " + std::to_string(Quillfen::CoinCalculator::GetUnitPrice(EUnitType::Melee)));
    caption(*_buyRangedButton, "Bow " + std::to_string(Quillfen::CoinCalculator::GetUnitPrice(EUnitType::Ranged)));
    for (Button* b : {_startBattleButton.Get(), _buyMeleeButton.Get(), _buyRangedButton.Get()})
        if (b && b->gameObject().ActiveSelf() != home) b->gameObject().SetActive(home);
    if (_sellIcon && _sellIcon->gameObject().ActiveSelf() != home) _sellIcon->gameObject().SetActive(home);
    TutorialManager* tutorial = TutorialManager::I();
    // The hint is emptied whenever home is false, which includes a menu being shown. A finished
    // tutorial still gives a text, the general one about merging.
    std::string hint = home && tutorial ? HintFor(tutorial->TutorialStep()) : "";
    if (_hintText->text != hint) _hintText->text = hint;
}

}  // namespace app
