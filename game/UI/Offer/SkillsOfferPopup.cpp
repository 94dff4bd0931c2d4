/*
 * Trades a watched rewarded ad for one use of the skills offer. OnOpen numbers the opening and
 * clears the pending flag; the ad's answer acts only while both still match what the button
 * captured.
 */
#include "game/UI/Offer/SkillsOfferPopup.h"

#include "engine/ui/Button.h"
#include "game/Core/BattleManager.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameSound.h"
#include "game/Skill/SkillsOfferHandler.h"

namespace Quillfen {

void SkillsOfferPopup::Awake() {
    BasePopup::Awake();
    if (_adsButton) _adsButton->onClick.Add([this] { AdsButton_OnClick(); });
}

void SkillsOfferPopup::OnOpen() {
    BasePopup::OnOpen();
    ++_opening;
    _adPending = false;
    BattleManager::I()->PauseBattle();
    // Stored anew at every opening, because BasePopup clears the callback once it has run.
    _closedCallback = [] { BattleManager::I()->UnPauseBattle(); };
}

void SkillsOfferPopup::AdsButton_OnClick() {
    if (_adPending) return;
    GameSound::PlayButtonSFX();
    _adPending = true;
    engine::Ref<SkillsOfferPopup> self(this);
    const int opening = _opening;
    GameAds::I()->ShowReward(
        [self, opening](bool earned) {
            if (!self || self->_opening != opening || !self->_adPending) return;
            self->_adPending = false;
            // An unearned ad leaves the popup open and the button ready for another try.
            if (!earned) return;
            self->CloseSelf(false);
            SkillsOfferHandler::I()->Use();
        },
        Define::AdsPlacement::SKILLS_OFFER);
}

}  // namespace Quillfen
