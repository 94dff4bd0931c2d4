/*
 * Drives the home screen from the managers' state. Awake binds the buttons once; opening
 * subscribes to the managers' events, then applies the current state by calling the same handlers,
 * and closing undoes the subscriptions. Opening the menu or closing the result popup starts a
 * coroutine that waits for the screen to clear and, after a win, opens the popups due at the
 * player's level one after another. The fly offers are withdrawn before those popups and started
 * again after the last of them has closed.
 */
#include "game/UI/Menu/GameMenu.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/UI/UIManager.h"
#include "game/BonusLevel/BonusLevelManager.h"
#include "game/BossMode/BossModeManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/DailyGift/DailyGiftManager.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameSound.h"
#include "game/Main/UserData.h"
#include "game/Offer/FlyOffersManager.h"
#include "game/PVP/PVPManager.h"
#include "game/UI/Offer/ExtraCashPopup.h"
#include "game/UI/Offer/ExtraUnitPopup.h"
#include "game/UI/Other/MessagePopup.h"

namespace Quillfen {

namespace {

using UIName = Define::UIName;

// What a feature's manager says.
template <class Manager>
bool Says(bool (Manager::*query)() const) {
    // Takes the query as a member pointer, so one helper serves managers of different types; the
    // manager's instance must exist.
    return ((*Manager::I()).*query)();
}

// Ignores a missing object and skips the call when the state already matches, so refreshing
// repeatedly is harmless.
void SetActive(engine::GameObject* go, bool active) {
    if (go && go->ActiveSelf() != active) go->SetActive(active);
}
void SetActive(engine::Button* button, bool active) {
    if (button) SetActive(&button->gameObject(), active);
}

}  // namespace

void GameMenu::Awake() {
    // A second Awake would add every handler again, and one press would then open its popup twice.
    if (_buttonsBound) return;
    _buttonsBound = true;
    if (_startButton) _startButton->onClick.Add(this, &GameMenu::StartButton_OnClick);
    struct Opener {
        engine::Button* button;
        const char* popup;
    };
    const Opener openers[] = {{_settingButton.Get(), UIName::SETTINGS_POPUP},
                              {_achievementButton.Get(), UIName::ACHIEVEMENT_POPUP},
                              {_myCollectionButton.Get(), UIName::MY_COLLECTION_POPUP},
                              {_gachaButton.Get(), UIName::GACHA_POPUP},
                              {_dailyGiftButton.Get(), UIName::DAILY_GIFT_POPUP},
                              {_bossButton.Get(), UIName::BOSS_MODE_POPUP},
                              {_pvpButton.Get(), UIName::SELECT_MODE_POPUP}};
    for (const Opener& o : openers) {
        // A button the layout leaves out is skipped, so the others are still bound.
        if (!o.button) continue;
        std::string popup = o.popup;
        o.button->onClick.Add([this, popup] { OnOpenPopupButtonClicked(popup); });
    }
    if (_coinOfferButton) _coinOfferButton->onClick.Add(this, &GameMenu::CoinOfferButton_OnClick);
    if (_unitOfferButton) _unitOfferButton->onClick.Add(this, &GameMenu::UnitOfferButton_OnClick);
}

void GameMenu::OnOpen() {
    BaseUIView::OnOpen();
    GameManager& game = *GameManager::I();
    // Opening again without a close in between must not add the listeners twice: the first keys
    // would be overwritten and could no longer be removed.
    if (!_subscribed) {
        _stateKey = game.GameState.OnValueChanged.Add(this, &GameMenu::GameState_OnChanged);
        _modeKey = game.GameMode.OnValueChanged.Add(this, &GameMenu::GameMode_OnChanged);
        _closedKey = Oxbrace::UIManager::OnClosedView.Add(this, &GameMenu::UIManager_OnClosedView);
        _lastClaimDayKey = DailyGiftManager::OnLastClaimDayChanged.Add([self = engine::Ref<GameMenu>(this)] {
            if (self) SetActive(self->_dailyGiftButton.Get(), Says(&DailyGiftManager::IsShowIcon));
        });
        _coinFlightKey =
            FlyOffersManager::OnCoinOfferAnimationCompleted.Add(this, &GameMenu::RefreshOfferButtons);
        _unitFlightKey =
            FlyOffersManager::OnUnitOfferAnimationCompleted.Add(this, &GameMenu::RefreshOfferButtons);
        _subscribed = true;
    }
    // The listeners hear of later changes, so the present values are applied by hand; otherwise
    // the groups would keep whatever visibility they had.
    GameState_OnChanged(game.GameState.Value());
    GameMode_OnChanged(game.GameMode.Value());
    RefreshFeatureButtons();
    StartChain();
}

void GameMenu::OnClose() {
    BaseUIView::OnClose();
    // Ends a chain that is still waiting, so a closed menu opens no further popups and that chain
    // does not reach StartFlyOffer.
    StopAllCoroutines();
    if (!_subscribed) return;
    _subscribed = false;
    // The game manager may already be gone when the menu closes at shutdown. Its two listeners are
    // then left alone, while those on the static events below are removed either way.
    if (GameManager::IsSingletonAlive()) {
        GameManager::I()->GameState.OnValueChanged.Remove(_stateKey);
        GameManager::I()->GameMode.OnValueChanged.Remove(_modeKey);
    }
    Oxbrace::UIManager::OnClosedView.Remove(_closedKey);
    DailyGiftManager::OnLastClaimDayChanged.Remove(_lastClaimDayKey);
    FlyOffersManager::OnCoinOfferAnimationCompleted.Remove(_coinFlightKey);
    FlyOffersManager::OnUnitOfferAnimationCompleted.Remove(_unitFlightKey);
}

void GameMenu::GameState_OnChanged(EGameState state) {
    SetActive(_buttonGroup.Get(), state == EGameState::Home);
}

// The three controls follow the mode alone: Normal shows the level group and the boss button,
// Bonus shows the coins, and another mode hides all three.
void GameMenu::GameMode_OnChanged(EGameMode mode) {
    SetActive(_levelGroup.Get(), mode == EGameMode::Normal);
    SetActive(_bossButton.Get(), mode == EGameMode::Normal);
    SetActive(_bonusCoinGroup.Get(), mode == EGameMode::Bonus);
}

void GameMenu::RefreshFeatureButtons() {
    SetActive(_dailyGiftButton.Get(), Says(&DailyGiftManager::IsShowIcon));
    RefreshOfferButtons();
}

// The resting offer buttons show while their offer is ready; a flight that ends with the offer still
// ready leaves it here.
void GameMenu::RefreshOfferButtons() {
    const FlyOffersManager* offers = FlyOffersManager::I();
    SetActive(_coinOfferButton.Get(), offers->IsCoinOfferReady.Value());
    SetActive(_unitOfferButton.Get(), offers->IsUnitOfferReady.Value());
}

void GameMenu::CoinOfferButton_OnClick() {
    GameSound::PlayButtonSFX();
    engine::Ref<GameMenu> self(this);
    // The popup is filled in once the UI manager hands it over. Its claim action may run after the
    // menu has gone, so the claim itself goes through the manager and just the button refresh
    // depends on `self`.
    Oxbrace::UIManager::I()->Open<ExtraCashPopup>(UIName::EXTRA_CASH_POPUP, [self](ExtraCashPopup* popup) {
        popup->Init(
            FlyOffersManager::I()->CurrentCoinOffer(),
            [self] {
                FlyOffersManager::I()->ClaimCoinOffer();
                if (self) self->RefreshOfferButtons();
            },
            nullptr);
    });
}

void GameMenu::UnitOfferButton_OnClick() {
    GameSound::PlayButtonSFX();
    engine::Ref<GameMenu> self(this);
    Oxbrace::UIManager::I()->Open<ExtraUnitPopup>(UIName::EXTRA_UNIT_POPUP, [self](ExtraUnitPopup* popup) {
        auto data = ExtraUnitPopup::DataFor(FlyOffersManager::I()->GetFlyUnitOfferReward());
        // The claim action has to be set before the data is moved into Init, since `data` is not
        // to be used after that.
        data.onClaimClick = [self] {
            FlyOffersManager::I()->ClaimUnitOffer();
            if (self) self->RefreshOfferButtons();
        };
        popup->Init(std::move(data));
    });
}

void GameMenu::UIManager_OnClosedView(Oxbrace::BaseUIView* view) {
    // Closing any other view starts no chain, including the popups the chain itself opens;
    // otherwise each of them would start another one.
    if (view && view->Identifier == UIName::RESULT_POPUP) StartChain();
}

void GameMenu::OnOpenPopupButtonClicked(const std::string& popupName) {
    GameSound::PlayButtonSFX();
    Oxbrace::UIManager::I()->Open(popupName);
}

void GameMenu::StartButton_OnClick() {
    GameSound::PlayButtonSFX();
    if (GameManager::I()->GameState.Value() != EGameState::Home) return;  // a second press mid-start
    // The offline check comes before the battle starts, so a press without a connection leaves the
    // game at home and shows no banner.
    if (MessagePopup::ShowIfOffline()) return;
    BattleManager::I()->StartBattle();
    GameAds::I()->ShowBanner();
}

// Both conditions must hold: at level 8 with one showing remaining the answer is true, at level 9
// or with none remaining it is false.
bool GameMenu::CanShowRateUsPopup() {
    const UserData& profile = *UserData::I();
    if (profile.RateShowRemain() <= 0) return false;
    int level = profile.CurLevel();
    return level == 8 || level == 15;
}

void GameMenu::StartChain() {
    // Counts starts, not completions: a chain that ends early because the battle was not won is
    // included.
    ++_chainRuns;
    StartCoroutine(CRPostBattleChain());
}

// The wait for the popup opened: true while it shows.
std::function<bool()> GameMenu::OpenPopup(const std::string& identifier) {
    Oxbrace::BaseUIView* view = Oxbrace::UIManager::I()->Open(identifier);
    // The returned test outlives this call, so it holds a reference to the object and checks it
    // first; an empty one counts as closed and ends the wait.
    engine::Ref<engine::GameObject> go(&view->gameObject());
    return [go] { return go && go->ActiveSelf(); };
}

// Conditions are read when the waits before them end, not when the chain starts.
engine::Routine GameMenu::CRPostBattleChain() {
    // The fader has to go first, then every view in the popup layer, so that the chain's popups do
    // not open on top of another one.
    co_await engine::WaitWhile([] { return Oxbrace::UIManager::I()->IsSpecificViewShown(UIName::FADER_UI); });
    co_await engine::WaitWhile(
        [] { return !Oxbrace::UIManager::I()->GetOpenedViewsInLayer(Oxbrace::EUILayer::Popup).empty(); });
    // Without a win the chain stops before it touches the offers, so an offer that was ready stays
    // on the home screen.
    if (!BattleManager::I()->IsPlayerWin) co_return;
    int level = UserData::I()->CurLevel();

    // Withdraws both offers and hides their buttons while the popups show; StartFlyOffer at the
    // end begins a new round.
    FlyOffersManager::I()->IsCoinOfferReady.SetValue(false);
    FlyOffersManager::I()->IsUnitOfferReady.SetValue(false);
    RefreshOfferButtons();

    // At most one of these branches runs. At level 2 the daily gift opens if it is due, and the
    // achievements follow once it has closed; at level 3 the chain goes straight on to the checks
    // below.
    if (level == 6) {
        if (!Says(&BossModeManager::IsPopupOpened))
            co_await engine::WaitWhile(OpenPopup(UIName::BOSS_MODE_POPUP));
    } else if (level == 5) {
        if (!Says(&PVPManager::IsUnlockByAds))
            co_await engine::WaitWhile(OpenPopup(UIName::SELECT_MODE_POPUP));
    } else if (level == 2) {
        if (Says(&DailyGiftManager::IsShowPopup))
            co_await engine::WaitWhile(OpenPopup(UIName::DAILY_GIFT_POPUP));
        co_await engine::WaitWhile(OpenPopup(UIName::ACHIEVEMENT_POPUP));
    }
    // These two checks are independent of the branches above and of each other, so after a normal
    // battle at level 8 the rating popup can be followed by the bonus level popup.
    if (GameManager::I()->LastGameMode.Value() == EGameMode::Normal && CanShowRateUsPopup())
        co_await engine::WaitWhile(OpenPopup(UIName::RATE_US_POPUP));
    if (Says(&BonusLevelManager::IsShowBonusLevel))
        co_await engine::WaitWhile(OpenPopup(UIName::BONUS_LEVEL_POPUP));
    FlyOffersManager::I()->StartFlyOffer();
}

}  // namespace Quillfen
