/*
 * Switches between a locked and an unlocked panel as PVPManager reports the mode's state, and
 * turns taps into an unlock ad or the way to the ladder. Awake wires the buttons once, while the
 * unlock listener lives from OnOpen to OnClose, with _subscribed and _unlockKey tracking it. The
 * ad's answer never touches the panels itself; they change only in the listener's handler.
 */
#include "game/UI/PVP/SelectModePopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/UI/UIManager.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameSound.h"
#include "game/PVP/PVPManager.h"

namespace Quillfen {

void SelectModePopup::Awake() {
    BasePopup::Awake();
    if (_lockText) _lockText->text = "Unlock at level " + std::to_string(UNLOCK_SHOWN_LEVEL);
    if (_unlockButton) _unlockButton->onClick.Add([this] { UnlockButton_OnClick(); });
    if (_startButton) _startButton->onClick.Add([this] { StartButton_OnClick(); });
}

void SelectModePopup::OnDestroy() {
    Unsubscribe();
    BasePopup::OnDestroy();
}

void SelectModePopup::OnOpen() {
    BasePopup::OnOpen();
    // Dropping an earlier listener first keeps a repeated open from adding a second one and losing
    // the first one's key.
    Unsubscribe();
    _unlockKey = PVPManager::OnIsUnlockChanged.Add(this, &SelectModePopup::PVPManager_OnIsUnlockChanged);
    _subscribed = true;
    // Sets the panels for the present state, without waiting for a change to be announced.
    PVPManager_OnIsUnlockChanged(PVPManager::I()->IsUnlock());
}

void SelectModePopup::OnClose() {
    BasePopup::OnClose();
    Unsubscribe();
}

void SelectModePopup::Unsubscribe() {
    if (!_subscribed) return;
    PVPManager::OnIsUnlockChanged.Remove(_unlockKey);
    _subscribed = false;
}

void SelectModePopup::PVPManager_OnIsUnlockChanged(bool isUnlock) {
    if (_activeGroup) _activeGroup->SetActive(isUnlock);
    if (_disableGroup) _disableGroup->SetActive(!isUnlock);
}

void SelectModePopup::UnlockButton_OnClick() {
    GameSound::PlayButtonSFX();
    if (_adPending) return;  // one ad at a time
    _adPending = true;
    engine::Ref<SelectModePopup> self(this);
    GameAds::I()->ShowReward(
        [self](bool earned) {
            if (!self) return;
            // Cleared on either answer, so an unearned ad can be tried again.
            self->_adPending = false;
            if (earned) PVPManager::I()->Unlock(true);
        },
        Define::AdsPlacement::UNLOCK_PVP_MODE);
}

void SelectModePopup::StartButton_OnClick() {
    GameSound::PlayButtonSFX();
    if (IsClosing()) return;
    // Has to be set before CloseSelf, since the closing is what runs it.
    _closedCallback = [] { Oxbrace::UIManager::I()->Open(Define::UIName::PVP_RANKING_POPUP); };
    CloseSelf(false);
}

}  // namespace Quillfen
