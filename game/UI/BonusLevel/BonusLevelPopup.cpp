#include "game/UI/BonusLevel/BonusLevelPopup.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "game/BonusLevel/BonusLevelManager.h"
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

void BonusLevelPopup::NoThanksButton_OnClick() { CloseSelf(false); }

// One ad per press, one fight per opening: a second press while the ad runs, a second answer, or an
// answer that comes after the popup has gone starts nothing.
void BonusLevelPopup::PlayButton_OnClick() {
    if (_waitingForAd || IsClosing()) return;
    _waitingForAd = true;
    engine::Ref<BonusLevelPopup> self(this);
    const int opening = _opening;
    GameAds::I()->ShowReward(
        [self, opening](bool earned) {
            if (self) self->OnRewardResult(earned, opening);
        },
        ADS_PLACEMENT);
}

void BonusLevelPopup::OnRewardResult(bool earned, int opening) {
    if (opening != _opening || !_waitingForAd) return;
    _waitingForAd = false;
    if (!earned || IsClosing() || !gameObject().ActiveSelf()) return;
    BonusLevelManager* bonus = BonusLevelManager::I();
    if (!bonus) {
        engine::Debug::LogError("BonusLevelPopup: there is no bonus level manager; no bonus fight is set up");
    } else {
        try {
            bonus->Play();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("BonusLevelPopup: the bonus fight could not be set up: ") + e.what());
        }
    }
    CloseSelf(false);
}

}  // namespace Quillfen
