#include "game/UI/BonusLevel/BonusLevelPopup.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "game/BonusLevel/BonusLevelManager.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"

namespace Quillfen {

void BonusLevelPopup::Awake() {
    BasePopup::Awake();
    if (_buttonsBound) return;
    _buttonsBound = true;
    if (_playButton) _playButton->onClick.Add(this, &BonusLevelPopup::PlayButton_OnClick);
    if (_noThanksButton) _noThanksButton->onClick.Add(this, &BonusLevelPopup::NoThanksButton_OnClick);
}

void BonusLevelPopup::OnOpen() {
    BasePopup::OnOpen();
    ++_opening;
    _waitingForAd = false;
}

void BonusLevelPopup::NoThanksButton_OnClick() {
    CloseSelf(false);
}

// One ad per press, one fight per earned ad: a second press while the ad runs asks for no second ad,
// and an earned ad pays even when its answer comes after the popup has gone, as every other reward
// bought with an ad does.
void BonusLevelPopup::PlayButton_OnClick() {
    if (_waitingForAd || IsClosing()) return;
    _waitingForAd = true;
    engine::Ref<BonusLevelPopup> self(this);
    const int opening = _opening;
    GameAds::I()->ShowReward(
        [self, opening](bool earned) {
            if (earned) PlayBonusLevel();
            if (self) self->OnRewardResult(earned, opening);
        },
        Define::AdsPlacement::BONUS_LEVEL);
}

void BonusLevelPopup::PlayBonusLevel() {
    try {
        BonusLevelManager::I()->Play();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("BonusLevelPopup: the bonus fight could not be set up: ") +
                                e.what());
    }
}

void BonusLevelPopup::OnRewardResult(bool earned, int opening) {
    if (opening == _opening) _waitingForAd = false;
    // The fight is set up, so the offer is over, in this opening or a later one.
    if (earned && !IsClosing() && gameObject().ActiveSelf()) CloseSelf(false);
}

}  // namespace Quillfen
