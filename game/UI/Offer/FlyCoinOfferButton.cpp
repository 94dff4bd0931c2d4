/*
 * Follows the manager's IsCoinOfferReady: true shows the button with the current amount and starts
 * its flight, false stops the flight and hides it. A tap freezes the flight before the popup
 * opens, and the popup's close action sets it going again. A flight that reaches the far side
 * hides the button itself and raises OnCoinOfferAnimationCompleted.
 */
#include "game/UI/Offer/FlyCoinOfferButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIManager.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/Define.h"
#include "game/Main/GameSound.h"
#include "game/Offer/FlyOffersManager.h"
#include "game/UI/Offer/ExtraCashPopup.h"

namespace Quillfen {

void FlyCoinOfferButton::Awake() {
    if (_button) _button->onClick.Add([this] { Button_OnClick(); });
    _readyKey = FlyOffersManager::I()->IsCoinOfferReady.OnValueChanged.Add(
        this, &FlyCoinOfferButton::IsCoinOfferReady_OnChanged);
    // The listener added above stays until OnDestroy, and it is what shows the hidden button
    // again.
    gameObject().SetActive(false);
}

void FlyCoinOfferButton::OnDestroy() {
    FlyOffersManager::I()->IsCoinOfferReady.OnValueChanged.Remove(_readyKey);
}

void FlyCoinOfferButton::IsCoinOfferReady_OnChanged(bool ready) {
    gameObject().SetActive(ready);
    if (!ready) {
        _animation.Stop();  // a claimed offer's flight never reports its end
        return;
    }
    _coinAmount = FlyOffersManager::I()->CurrentCoinOffer();
    if (_amountText) _amountText->text = CoinCalculator::GetNumberText(_coinAmount, 10000);
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        _animation.Play(*rect, _flyFrom, _flyTo, [self = engine::Ref<FlyCoinOfferButton>(this)] {
            if (self) self->OnAnimationEnd();
        });
}

void FlyCoinOfferButton::Button_OnClick() {
    _animation.SetSpeed(0);
    GameSound::PlayButtonSFX();
    engine::Ref<FlyCoinOfferButton> self(this);
    // Copied at the tap, so the popup gets this amount even if a later offer changes _coinAmount.
    const int amount = _coinAmount;
    Oxbrace::UIManager::I()->Open<ExtraCashPopup>(
        Define::UIName::EXTRA_CASH_POPUP, [self, amount](ExtraCashPopup* popup) {
            popup->Init(
                amount, [] { FlyOffersManager::I()->ClaimCoinOffer(); },
                [self] {
                    // The popup may outlive the button, so the reference is tested first.
                    if (self) self->_animation.SetSpeed(1);
                });
        });
}

void FlyCoinOfferButton::OnAnimationEnd() {
    gameObject().SetActive(false);
    FlyOffersManager::OnCoinOfferAnimationCompleted.Invoke();
}

}  // namespace Quillfen
