/*
 * Redraws the day views and the claim button from DailyGiftManager on opening, and again whenever
 * the last claim day changes while the popup listens. The click handler is bound once in Awake,
 * while the listener lasts from OnOpen to OnClose or OnDestroy, whichever comes first. A press
 * hands the claim to the manager and hides the button whatever the outcome.
 */
#include "game/UI/DailyGift/DailyGiftPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/DailyGift/DailyGiftManager.h"
#include "game/Main/GameSound.h"
#include "game/UI/DailyGift/DailyGiftItemView.h"

namespace Quillfen {

namespace {

void SetShown(engine::Button* button, bool shown) {
    if (button && button->gameObject().ActiveSelf() != shown) button->gameObject().SetActive(shown);
}

}  // namespace

void DailyGiftPopup::Awake() {
    BasePopup::Awake();
    if (_buttonBound) return;
    _buttonBound = true;
    if (_claimButton) _claimButton->onClick.Add(this, &DailyGiftPopup::ClaimButton_OnClick);
}

void DailyGiftPopup::OnOpen() {
    BasePopup::OnOpen();
    // The post-win chain does not bring the calendar up again in this run once it has been seen.
    DailyGiftManager::I()->SetAlreadyShowPopup(true);
    // Opening twice without a close must not add a second listener: its key would overwrite the
    // first, which could then no longer be removed.
    if (!_listening) {
        _lastClaimDayKey = DailyGiftManager::OnLastClaimDayChanged.Add(this, &DailyGiftPopup::Refresh);
        _listening = true;
    }
    Refresh();
}

void DailyGiftPopup::OnClose() {
    BasePopup::OnClose();
    StopListening();
}

void DailyGiftPopup::OnDestroy() {
    StopListening();
    BasePopup::OnDestroy();
}

void DailyGiftPopup::StopListening() {
    if (!_listening) return;
    DailyGiftManager::OnLastClaimDayChanged.Remove(_lastClaimDayKey);
    _listening = false;
}

void DailyGiftPopup::Refresh() {
    for (size_t i = 0; i < _itemViews.size(); ++i)
        if (DailyGiftItemView* item = _itemViews[i].Get()) item->Init(static_cast<int>(i));
    SetShown(_claimButton.Get(), DailyGiftManager::I()->CanClaim());
}

void DailyGiftPopup::ClaimButton_OnClick() {
    DailyGiftManager::I()->ClaimToday();  // refused when nothing is due: then nothing is paid
    GameSound::PlayButtonSFX();
    SetShown(_claimButton.Get(), false);
}

}  // namespace Quillfen
