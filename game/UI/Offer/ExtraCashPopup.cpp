/*
 * Offers coins for watching an ad. Init arms the popup with the amount and two callbacks; a press
 * locks interaction and shows the ad. An earned reward runs the claim first, then flies the coins
 * to the bar and closes the popup when they land.
 */
#include "game/UI/Offer/ExtraCashPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIManager.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameSound.h"
#include "game/UI/Other/CoinBar.h"
#include "game/UI/Other/CoinFlyUI.h"

namespace Quillfen {

void ExtraCashPopup::Awake() {
    BasePopup::Awake();
    if (_adsButton) _adsButton->onClick.Add([this] { AdsButton_OnClick(); });
}

void ExtraCashPopup::OnDestroy() {
    ReleaseLock();
    BasePopup::OnDestroy();
}

void ExtraCashPopup::Init(int coinAmount, std::function<void()> onClaimClick,
                          std::function<void()> onClosePopup) {
    // Init and OnClose both raise this number, so an ad begun at opening 3 finds 4 after a close
    // and its result is dropped.
    ++_opening;
    _adPending = false;
    _paid = false;
    _coinAmount = coinAmount;
    _onClaimClick = std::move(onClaimClick);
    _onClosePopup = std::move(onClosePopup);
    if (_adsButtonText) _adsButtonText->text = CoinCalculator::GetNumberText(coinAmount, 10000);
    if (_adsButton) _adsButton->interactable = true;
}

void ExtraCashPopup::OnClose() {
    BasePopup::OnClose();
    ++_opening;
    _adPending = false;
    ReleaseLock();
    if (std::function<void()> resume = std::move(_onClosePopup)) resume();
    _onClosePopup = nullptr;
}

void ExtraCashPopup::AdsButton_OnClick() {
    if (_adPending || _paid) return;
    GameSound::PlayButtonSFX();
    _adPending = true;
    if (_adsButton) _adsButton->interactable = false;
    if (!_locked) {
        Oxbrace::UIManager::I()->DisableInteract(this);
        _locked = true;
    }
    engine::Ref<ExtraCashPopup> self(this);
    const int opening = _opening;
    GameAds::I()->ShowReward(
        [self, opening](bool earned) {
            if (self && self->_opening == opening) self->OnAdResult(earned);
        },
        Define::AdsPlacement::FLY_COIN_OFFER);
}

void ExtraCashPopup::OnAdResult(bool earned) {
    if (!_adPending) return;
    _adPending = false;
    // Without the reward the button comes back for another try, and the claim callback is kept for
    // it.
    if (!earned || _paid) {
        if (_adsButton) _adsButton->interactable = true;
        ReleaseLock();
        return;
    }
    _paid = true;
    // The ad is watched: the claim credits the coins now, so a stop while they fly keeps them; the
    // flight only moves the shown balance.
    if (std::function<void()> claim = std::move(_onClaimClick)) claim();
    _onClaimClick = nullptr;
    engine::Ref<ExtraCashPopup> self(this);
    const int opening = _opening;
    auto landed = [self, opening] {
        if (!self || self->_opening != opening) return;
        self->CloseSelf(false);
        // After a paid ad the lock is held through the whole flight, so the landing has to release
        // it.
        self->ReleaseLock();
    };
    const engine::Vec2 from = _coinIcon ? _coinIcon->Position().XY() : engine::Vec2{};
    // With no coin bar the coins start and end at the same point.
    const engine::Vec2 to = _coinBar ? _coinBar->IconPostion() : from;
    CoinFlyUI::Fly(_coinAmount, from, to, PARTICLES, landed);
}

// Closing, an unearned ad, the landing and destruction all come here; _locked lets the first of
// them release and the rest pass, so each disable is matched by one enable.
void ExtraCashPopup::ReleaseLock() {
    if (!_locked) return;
    _locked = false;
    // Also on destruction, which tearing down reaches after the view manager may be gone.
    if (Oxbrace::UIManager::IsSingletonAlive()) Oxbrace::UIManager::I()->EnableInteract(this);
}

}  // namespace Quillfen
