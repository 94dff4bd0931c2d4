/*
 * Shows one reward and pays it through Grant, at once when opened as a claim and once more after
 * an earned ad. Init starts each opening: it resets the flags, picks the widgets for the kind of
 * reward and sets the close button's timer. Two things guard the second payment: _adPending and
 * _adPaid reject repeats within an opening, and _initCount rejects answers that belong to another
 * one.
 */
#include "game/UI/Result/RewardPopup.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/Extensions/DelayExtension.h"
#include "game/Core/Unit/UnitData.h"
#include "game/DailyGift/DailyGiftManager.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameSound.h"
#include "game/Map/MapManager.h"

namespace Quillfen {

namespace {
// Accepts null, so a layout may lack a part. It switches the whole game object, which hides a
// button's caption and mark along with it.
void SetShown(engine::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}
}  // namespace

void RewardPopup::Awake() {
    BasePopup::Awake();
    // ADS_MULTIPLY feeds this caption only. The doubling itself comes from calling Grant a second
    // time, so a new value here needs a matching change in what is paid.
    if (_adsButtonText) _adsButtonText->text = "X" + std::to_string(ADS_MULTIPLY) + " REWARD";
    if (_closeButton) _closeButton->onClick.Add([this] { CloseButton_OnClick(); });
    if (_adsButton) _adsButton->onClick.Add([this] { AdsButton_OnClick(); });
}

void RewardPopup::Init(const UnitData& unitData, bool isShowOnly, const std::string& adsPlacement) {
    Init(RewardData::ForUnit(unitData), isShowOnly, adsPlacement);
}

// Every call with isShowOnly false grants the reward, so call it once per opening.
void RewardPopup::Init(const RewardData& rewardData, bool isShowOnly, const std::string& adsPlacement) {
    ++_initCount;
    _rewardData = rewardData;
    _adsPlacement = adsPlacement;
    _isShowOnly = isShowOnly;
    _adPending = false;
    _adPaid = false;

    const bool isUnit = rewardData.type == ERewardType::Unit;
    SetShown(_unitImage.Get(), isUnit);
    SetShown(_image.Get(), !isUnit);
    SetShown(_unitQuantityText.Get(), isUnit);
    SetShown(_quantityText.Get(), !isUnit);
    engine::Image* picture = isUnit ? _unitImage.Get() : _image.Get();
    if (picture) picture->sprite = rewardData.icon;
    if (isUnit && _unitQuantityText) _unitQuantityText->text = "x" + std::to_string(rewardData.quantity);
    if (!isUnit && _quantityText) _quantityText->text = std::to_string(rewardData.quantity);

    SetShown(_closeButton.Get(), false);
    SetShown(_adsButton.Get(), false);
    // A timer left from an earlier Init would otherwise reveal the close button too early in this
    // opening.
    StopCoroutine(_showCloseHandle);
    if (isShowOnly) {
        SetShown(_closeButton.Get(), true);
    } else {
        SetShown(_adsButton.Get(), true);
        _showCloseHandle = Oxbrace::DelayExtension::InvokeDelay(
            *this, CLOSE_BUTTON_DELAY, [this] { SetShown(_closeButton.Get(), true); });
        Grant();
    }
    RefreshButtons();
}

void RewardPopup::OnClose() {
    BasePopup::OnClose();
    StopCoroutine(_showCloseHandle);
    // Moves the count on so that an outstanding ad answer no longer matches. For example, a
    // request made at count 1 finds 2 after closing and 3 after the next Init, and is dropped.
    ++_initCount;
    _adPending = false;
}

void RewardPopup::RefreshButtons() {
    if (_closeButton) _closeButton->interactable = !_adPending;
    if (_adsButton) _adsButton->interactable = !_adPending && !_adPaid;
}

void RewardPopup::CloseButton_OnClick() {
    if (_adPending) return;
    GameSound::PlayButtonSFX();
    CloseSelf(false);
}

void RewardPopup::AdsButton_OnClick() {
    if (_isShowOnly || _adPending || _adPaid) return;
    GameSound::PlayButtonSFX();
    // Set before ShowReward, because an answer arriving inside that call would be discarded by
    // OnAdResult if the flag were still false.
    _adPending = true;
    RefreshButtons();
    // The callback may outlive the popup, so it holds a Ref that it can test instead of a bare
    // this.
    engine::Ref<RewardPopup> self(this);
    const int opening = _initCount;
    GameAds::I()->ShowReward(
        [self, opening](bool earned) {
            if (self && self->_initCount == opening) self->OnAdResult(earned);
        },
        _adsPlacement);
}

void RewardPopup::OnAdResult(bool earned) {
    if (!_adPending) return;  // a second answer to the same request
    _adPending = false;
    // An unearned answer leaves the popup open with both buttons unlocked, so the player can try
    // the ad again or close.
    if (!earned || _adPaid) {
        RefreshButtons();
        return;
    }
    _adPaid = true;
    RefreshButtons();
    Grant();
    CloseSelf(false);
}

// RewardData grants no map: the map owner claims it.
void RewardPopup::Grant() const {
    // Pays from the copy made in Init, so the second payment is for the same reward as the first.
    if (_rewardData.type != ERewardType::Map) {
        _rewardData.ClaimReward(1, true);
        return;
    }
    MapManager::I()->ClaimMap(_rewardData.mapId);
}

}  // namespace Quillfen
