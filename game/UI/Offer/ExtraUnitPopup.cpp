/*
 * Runs one opening of the unit offer at a time: Init fills the card, a press locks the interface
 * and asks for an ad, and the answer either pays and closes or frees the button for another try.
 * _opening rises on each Init and OnClose, so an answer meant for an earlier opening no longer
 * matches and is dropped. _adPending, _paid and _locked guard against a double press, a double
 * payment and an unpaired unlock.
 */
#include "game/UI/Offer/ExtraUnitPopup.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/UI/UIManager.h"
#include "game/Core/Unit/UnitData.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameSound.h"
#include "game/Offer/FlyUnitOfferReward.h"
#include "game/UI/Unit/UnitSkeletonGraphic.h"

namespace Quillfen {

ExtraUnitPopup::ExtraUnitPopupData ExtraUnitPopup::DataFor(const FlyUnitOfferReward& reward) {
    ExtraUnitPopupData data;
    data.meleeUnitData = reward.meleeUnit;
    data.rangedUnitData = reward.rangedUnit;
    data.meleeUnitQuantity = reward.meleeUnitQuantity;
    data.rangedUnitQuantity = reward.rangedUnitQuantity;
    return data;
}

void ExtraUnitPopup::ShowUnit(UnitSkeletonGraphic* graphic, const UnitData* row) {
    // With no figure or no row, the figure keeps whatever it showed before.
    if (!graphic || !row) return;
    try {
        graphic->UpdateUI(*row, "Idle", true);
    } catch (const std::exception& e) {
        engine::Debug::LogError("cannot show the offer's unit '" + row->id + "': " + e.what());
    }
}

void ExtraUnitPopup::Awake() {
    BasePopup::Awake();
    if (_claimButton) _claimButton->onClick.Add([this] { ClaimButton_OnClick(); });
}

void ExtraUnitPopup::OnDestroy() {
    ReleaseLock();
    BasePopup::OnDestroy();
}

void ExtraUnitPopup::Init(ExtraUnitPopupData data) {
    ++_opening;
    _adPending = false;
    _paid = false;
    _data = std::move(data);
    ShowUnit(_rangedUnitSkeletonGraphic.Get(), _data.rangedUnitData);
    ShowUnit(_meleeUnitSkeletonGraphic.Get(), _data.meleeUnitData);
    if (_rangedUnitQuantity) _rangedUnitQuantity->text = "x" + std::to_string(_data.rangedUnitQuantity);
    if (_meleeUnitQuantity) _meleeUnitQuantity->text = "x" + std::to_string(_data.meleeUnitQuantity);
    if (_claimButton) _claimButton->interactable = true;
}

void ExtraUnitPopup::OnClose() {
    BasePopup::OnClose();
    ++_opening;
    _adPending = false;
    ReleaseLock();
    // The action is moved out before it runs and the member emptied after, because a moved-from
    // std::function has no guaranteed state; a second close then finds nothing to call.
    if (std::function<void()> resume = std::move(_data.onClosePopup)) resume();
    _data.onClosePopup = nullptr;
}

void ExtraUnitPopup::ClaimButton_OnClick() {
    if (_adPending || _paid) return;
    GameSound::PlayButtonSFX();
    // Set before the ad is asked for, so that an answer arriving within the ShowReward call
    // already finds it true.
    _adPending = true;
    if (_claimButton) _claimButton->interactable = false;
    if (!_locked) {
        Oxbrace::UIManager::I()->DisableInteract(this);
        _locked = true;
    }
    engine::Ref<ExtraUnitPopup> self(this);
    const int opening = _opening;
    GameAds::I()->ShowReward(
        [self, opening](bool earned) {
            // If _opening was 3 at the press, closing makes it 4 and the answer for 3 is ignored.
            if (self && self->_opening == opening) self->OnAdResult(earned);
        },
        Define::AdsPlacement::FLY_UNIT_OFFER);
}

void ExtraUnitPopup::OnAdResult(bool earned) {
    if (!_adPending) return;
    _adPending = false;
    ReleaseLock();
    if (!earned || _paid) {
        if (_claimButton) _claimButton->interactable = true;
        return;
    }
    // Marked before the claim runs, so that nothing the claim sets off can start another ad; the
    // button stays disabled.
    _paid = true;
    if (std::function<void()> claim = std::move(_data.onClaimClick)) claim();
    _data.onClaimClick = nullptr;
    CloseSelf(false);
}

void ExtraUnitPopup::ReleaseLock() {
    if (!_locked) return;
    _locked = false;
    // Also on destruction, which tearing down reaches after the view manager may be gone.
    if (Oxbrace::UIManager::IsSingletonAlive()) Oxbrace::UIManager::I()->EnableInteract(this);
}

}  // namespace Quillfen
