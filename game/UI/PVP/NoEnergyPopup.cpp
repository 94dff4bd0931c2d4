/*
 * Offers a rewarded ad for energy: the button starts the ad, and its callback adds the energy and
 * closes the popup only if the reward was earned.
 */
#include "game/UI/PVP/NoEnergyPopup.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameSound.h"
#include "game/PVP/PVPManager.h"

namespace Quillfen {

void NoEnergyPopup::Awake() {
    BasePopup::Awake();
    if (_adsButtonText) _adsButtonText->text = "+" + std::to_string(ENERGY_ADS_AMOUNT);
    if (_adsButton) _adsButton->onClick.Add([this] { AdsButton_OnClick(); });
}

void NoEnergyPopup::AdsButton_OnClick() {
    GameSound::PlayButtonSFX();
    // A second press while the first ad runs would buy the energy twice.
    if (_adPending || IsClosing()) return;
    _adPending = true;
    // The ad may outlast the popup, so the callback holds a Ref and tests it rather than relying
    // on `this`.
    engine::Ref<NoEnergyPopup> self(this);
    GameAds::I()->ShowReward(
        [self](bool earned) {
            // A repeated callback for the same ad finds the flag cleared and stops here, so one ad
            // pays once.
            if (!self || !self->_adPending) return;
            self->_adPending = false;
            if (!earned) return;
            PVPManager::I()->SetEnergy(PVPManager::I()->Energy() + ENERGY_ADS_AMOUNT);
            self->CloseSelf(false);
        },
        Define::AdsPlacement::EXTRA_PVP_ENERGY);
}

}  // namespace Quillfen
