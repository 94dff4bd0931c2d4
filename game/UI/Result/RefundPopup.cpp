#include "game/UI/Result/RefundPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIManager.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameSound.h"
#include "game/Main/UserData.h"
#include "game/UI/Other/CoinBar.h"
#include "game/UI/Other/CoinFlyUI.h"

namespace Quillfen {

void RefundPopup::Awake() {
    BasePopup::Awake();
    if (_collectButton) _collectButton->onClick.Add([this] { CollectButton_OnClick(); });
    if (_adsButton) _adsButton->onClick.Add([this] { AdsButton_OnClick(); });
}

void RefundPopup::OnDestroy() {
    ReleaseLock();
    BasePopup::OnDestroy();
}

void RefundPopup::OnClose() {
    BasePopup::OnClose();
    ++_initCount;
    _adPending = false;
    // Closed by the view manager while the coins fly: the sale is made already; input is given back.
    ReleaseLock();
}

void RefundPopup::Init(BaseUnit& refundUnit, std::function<void(BaseUnit&)> refundCallback) {
    ++_initCount;
    _refundUnit = &refundUnit;
    _refundCallback = std::move(refundCallback);
    _adPending = false;
    _paid = false;
    _refundCoin = refundUnit.UnitData() ? CoinCalculator::GetRefundCoin(*refundUnit.UnitData()) : 0;
    if (_collectButtonText)
        _collectButtonText->text = "COLLECT " + CoinCalculator::GetNumberText(_refundCoin, NUMBER_TEXT_FROM);
    if (_adsButtonText)
        _adsButtonText->text = CoinCalculator::GetNumberText(2 * _refundCoin, NUMBER_TEXT_FROM);
    RefreshButtons();
}

// The close control is included, so the popup cannot be dismissed by it while an ad is pending or
// once payment has begun.
void RefundPopup::RefreshButtons() {
    const bool usable = !_adPending && !_paid;
    for (engine::Button* button : {_collectButton.Get(), _adsButton.Get(), _closeButton.Get()})
        if (button) button->interactable = usable;
}

void RefundPopup::CollectButton_OnClick() {
    if (_adPending || _paid) return;
    GameSound::PlayButtonSFX();
    Pay(1);
}

void RefundPopup::AdsButton_OnClick() {
    if (_adPending || _paid) return;
    GameSound::PlayButtonSFX();
    _adPending = true;
    RefreshButtons();
    engine::Ref<RefundPopup> self(this);
    const int sale = _initCount;
    GameAds::I()->ShowReward(
        [self, sale](bool earned) {
            if (self && self->_initCount == sale) self->OnAdResult(earned);
        },
        Define::AdsPlacement::REFUND_UNIT);
}

void RefundPopup::OnAdResult(bool earned) {
    if (!_adPending) return;  // a second answer to the same request
    // Cleared before either branch, since RefreshButtons reads it to decide whether the buttons
    // come back.
    _adPending = false;
    if (earned && !_paid)
        Pay(2);
    else
        RefreshButtons();
}

void RefundPopup::Pay(int multiplier) {
    if (_paid) return;
    _paid = true;
    RefreshButtons();
    if (!_refundUnit) {
        // The unit left the board some other way while the popup stood: there is nothing to sell.
        CloseSelf(false);
        return;
    }
    if (!_locked) {
        Oxbrace::UIManager::I()->DisableInteract(this);
        _locked = true;
    }
    const int total = multiplier * _refundCoin;
    // The coins and the unit's leaving the board are one sale, made in this one call: a save made while
    // the coins fly never holds the coins and the unit both.
    UserData::I()->AddCoin(total, false);
    CompleteSale();

    engine::Ref<RefundPopup> self(this);
    const int sale = _initCount;
    auto landed = [self, sale] {
        if (!self || self->_initCount != sale) return;
        self->CloseSelf(false);
        self->ReleaseLock();
    };
    const engine::Vec2 from = _coinIcon ? _coinIcon->Position().XY() : engine::Vec2{};
    const engine::Vec2 to = _coinBar ? _coinBar->IconPostion() : from;
    CoinFlyUI::Fly(total, from, to, multiplier == 1 ? PLAIN_PARTICLES : DOUBLED_PARTICLES, landed);
}

// Sells the unit whose coins were paid, once.
void RefundPopup::CompleteSale() {
    if (!_paid) return;
    engine::Ref<BaseUnit> unit = _refundUnit;
    _refundUnit = nullptr;
    if (unit && _refundCallback) _refundCallback(*unit);
}

void RefundPopup::ReleaseLock() {
    if (!_locked) return;
    _locked = false;
    // Also on destruction, which tearing down reaches after the view manager may be gone.
    if (Oxbrace::UIManager::IsSingletonAlive()) Oxbrace::UIManager::I()->EnableInteract(this);
}

}  // namespace Quillfen
