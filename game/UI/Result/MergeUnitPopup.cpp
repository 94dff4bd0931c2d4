/*
 * Shows a merged unit and pays a coin reward if a rewarded ad is earned, while the OK button
 * closes without paying. Init and OnClose both raise _initCount; the ad's answer and the coins'
 * landing compare it with the value they captured, so those meant for an earlier opening are
 * dropped. _adPending and _paid gate both buttons, and _locked pairs each DisableInteract with one
 * EnableInteract, made on landing, closing or destruction.
 */
#include "game/UI/Result/MergeUnitPopup.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIManager.h"
#include "game/Core/Unit/UnitData.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameSound.h"
#include "game/Main/UserData.h"
#include "game/UI/Other/CoinBar.h"
#include "game/UI/Other/CoinFlyUI.h"
#include "game/UI/Unit/UnitInfoUI.h"
#include "game/UI/Unit/UnitSkeletonGraphic.h"

namespace Quillfen {

void MergeUnitPopup::Awake() {
    BasePopup::Awake();
    if (_okButton) _okButton->onClick.Add([this] { OkButton_OnClick(); });
    if (_adsButton) _adsButton->onClick.Add([this] { AdsButton_OnClick(); });
}

void MergeUnitPopup::OnDestroy() {
    ReleaseLock();
    BasePopup::OnDestroy();
}

void MergeUnitPopup::OnClose() {
    BasePopup::OnClose();
    // The count now differs from the one a running ad or coin flight captured, so neither acts on
    // the closed popup.
    ++_initCount;
    _adPending = false;
    ReleaseLock();  // closed by the view manager while the coins fly: the landing no longer releases it
}

void MergeUnitPopup::Init(const UnitData& unitData, std::function<void()> closedCallback) {
    ++_initCount;
    _adPending = false;
    _paid = false;
    _closedCallback = std::move(closedCallback);
    if (_unitInfoUI) _unitInfoUI->Init(unitData);
    // With the limit at 2, a CurLevel of 0 or 1 hides the ad button and 2 shows it.
    if (_adsButton)
        _adsButton->gameObject().SetActive(UserData::I()->CurLevel() >= MIN_LEVEL_SHOW_ADS_BUTTON);
    // Kept for the whole opening, so the amount on the button is the amount paid.
    _rewardCoin = CoinCalculator::GetMergeUnitRewardCoin(unitData.level);
    if (_adsButtonText) _adsButtonText->text = CoinCalculator::GetNumberText(_rewardCoin, 10000);
    if (_unitSkeletonGraphic) {
        try {
            _unitSkeletonGraphic->UpdateUI(unitData, "Victory", true);
        } catch (const std::exception& e) {
            engine::Debug::LogError("MergeUnitPopup: cannot show unit '" + unitData.id + "': " + e.what());
        }
    }
    GameSound::PlaySFX(Define::SoundName::SFX_MERGE_NEW_UNIT);
    RefreshButtons();
}

void MergeUnitPopup::RefreshButtons() {
    const bool usable = !_adPending && !_paid;
    if (_okButton) _okButton->interactable = usable;
    if (_adsButton) _adsButton->interactable = usable;
}

void MergeUnitPopup::OkButton_OnClick() {
    if (_adPending || _paid) return;
    GameSound::PlayButtonSFX();
    CloseSelf(false);
}

void MergeUnitPopup::AdsButton_OnClick() {
    if (_adPending || _paid) return;
    _adPending = true;
    RefreshButtons();
    engine::Ref<MergeUnitPopup> self(this);
    const int opening = _initCount;
    GameAds::I()->ShowReward(
        [self, opening](bool earned) {
            if (self && self->_initCount == opening) self->OnAdResult(earned);
        },
        Define::AdsPlacement::NEW_UNIT_EXTRA_REWARD);
}

void MergeUnitPopup::OnAdResult(bool earned) {
    // A second answer to the same request finds the flag cleared and pays nothing.
    if (!_adPending) return;
    _adPending = false;
    if (!earned || _paid) {
        RefreshButtons();
        return;
    }
    _paid = true;
    RefreshButtons();
    GameSound::PlayButtonSFX();
    // Credited now, not on landing, so a popup closed while the coins fly has still paid.
    UserData::I()->AddCoin(_rewardCoin, false);
    if (!_locked) {
        Oxbrace::UIManager::I()->DisableInteract(this);
        _locked = true;
    }
    engine::Ref<MergeUnitPopup> self(this);
    const int opening = _initCount;
    auto landed = [self, opening] {
        if (!self || self->_initCount != opening) return;
        self->CloseSelf(false);
        // If the closing has already released the lock through OnClose, this call does nothing.
        self->ReleaseLock();
    };
    const engine::Vec2 from = _coinIcon ? _coinIcon->Position().XY() : engine::Vec2{};
    // Without a coin bar the flight ends where it starts, and landed is handed over all the same.
    const engine::Vec2 to = _coinBar ? _coinBar->IconPostion() : from;
    CoinFlyUI::Fly(_rewardCoin, from, to, PARTICLES, landed);
}

void MergeUnitPopup::ReleaseLock() {
    if (!_locked) return;
    _locked = false;
    // Also on destruction, which tearing down reaches after the view manager may be gone.
    if (Oxbrace::UIManager::IsSingletonAlive()) Oxbrace::UIManager::I()->EnableInteract(this);
}

}  // namespace Quillfen
