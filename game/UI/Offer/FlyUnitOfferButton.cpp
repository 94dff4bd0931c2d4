/*
 * Follows the manager's IsUnitOfferReady: true shows the button, puts the offer's two units on it
 * and starts the flight with a sound, while false hides it and stops the flight. A tap freezes the
 * flight and opens the popup, whose close action resumes it. Reaching the far side hides the
 * button and raises OnUnitOfferAnimationCompleted.
 */
#include "game/UI/Offer/FlyUnitOfferButton.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIManager.h"
#include "game/Core/Unit/UnitData.h"
#include "game/Main/Define.h"
#include "game/Main/GameSound.h"
#include "game/Offer/FlyOffersManager.h"
#include "game/UI/Offer/ExtraUnitPopup.h"
#include "game/UI/Unit/UnitSkeletonGraphic.h"

namespace Quillfen {

void FlyUnitOfferButton::Awake() {
    if (_button) _button->onClick.Add([this] { Button_OnClick(); });
    _readyKey = FlyOffersManager::I()->IsUnitOfferReady.OnValueChanged.Add(
        this, &FlyUnitOfferButton::IsUnitOfferReady_OnChanged);
    gameObject().SetActive(false);
}

void FlyUnitOfferButton::OnDestroy() {
    FlyOffersManager::I()->IsUnitOfferReady.OnValueChanged.Remove(_readyKey);
}

void FlyUnitOfferButton::IsUnitOfferReady_OnChanged(bool ready) {
    // This also shows or hides the flying object itself, as the button sits on it; with no button
    // set, nothing here would make it visible after Awake.
    if (_button) _button->gameObject().SetActive(ready);
    if (!ready) {
        _animation.Stop();
        return;
    }
    const FlyUnitOfferReward& reward = FlyOffersManager::I()->GetFlyUnitOfferReward();
    ExtraUnitPopup::ShowUnit(_rangedUnitSkeletonGraphic.Get(), reward.rangedUnit);
    ExtraUnitPopup::ShowUnit(_meleeUnitSkeletonGraphic.Get(), reward.meleeUnit);
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        _animation.Play(*rect, _flyFrom, _flyTo, [self = engine::Ref<FlyUnitOfferButton>(this)] {
            if (self) self->OnAnimationEnd();
        });
    GameSound::PlaySFX(Define::SoundName::SFX_UFO);
}

void FlyUnitOfferButton::Button_OnClick() {
    _animation.SetSpeed(0);
    GameSound::PlayButtonSFX();
    engine::Ref<FlyUnitOfferButton> self(this);
    Oxbrace::UIManager::I()->Open<ExtraUnitPopup>(
        Define::UIName::EXTRA_UNIT_POPUP, [self](ExtraUnitPopup* popup) {
            // The reward is read again as the popup is filled, not kept from the start of the
            // flight.
            auto data = ExtraUnitPopup::DataFor(FlyOffersManager::I()->GetFlyUnitOfferReward());
            // Needs nothing from the button, so a claim still reaches the manager if the button
            // has gone.
            data.onClaimClick = [] { FlyOffersManager::I()->ClaimUnitOffer(); };
            data.onClosePopup = [self] {
                if (self) self->_animation.SetSpeed(1);
            };
            popup->Init(std::move(data));
        });
}

void FlyUnitOfferButton::OnAnimationEnd() {
    gameObject().SetActive(false);
    FlyOffersManager::OnUnitOfferAnimationCompleted.Invoke();
}

}  // namespace Quillfen
