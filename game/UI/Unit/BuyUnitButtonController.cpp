/*
 * Decides which face each buy button shows and carries out the purchase when one is clicked. Coin,
 * free-queue and buy-count events all lead to UpdateButton, which works out both faces afresh and,
 * after a loss, may place one offer. Clicks come back through the callback bound in Awake to
 * OnButtonClicked, which spends coins, takes from the free queue or shows a reward ad. The offer
 * and the battle count it was checked at are static, so they outlast a single controller.
 */
#include "game/UI/Unit/BuyUnitButtonController.h"

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/RunStatics.h"
#include "game/Core/BattleManager.h"
#include "game/Core/PlayerController.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameSound.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"

namespace Quillfen {

namespace {
// The offer follows the battles of this run; the last run's count would be ahead of a new run's.
[[maybe_unused]] const int RESET_FOR_NEXT_RUN = engine::RunStatics::Add(&BuyUnitButtonController::ResetOffer);
}  // namespace

BuyUnitButtonController::BuyUnitButtonController(const Parts& parts)
    : _buyMeleeUnitButton(parts.buyMeleeUnitButton), _buyRangedUnitButton(parts.buyRangedUnitButton) {}

using EState = BuyUnitButton::EState;

void BuyUnitButtonController::Awake() {
    auto bind = [this](BuyUnitButton* button) {
        if (button) button->Init([this](EUnitType type, EState state) { OnButtonClicked(type, state); });
    };
    bind(_buyMeleeUnitButton.Get());
    bind(_buyRangedUnitButton.Get());
}

void BuyUnitButtonController::OnEnable() {
    // A new battle since the last visit clears an old offer, used or not.
    if (BattleManager::I()->BattleCount != _lastBattleCount) _currentOfferType = EOfferType::None;
    if (!_subscribed) {
        _coinKey = UserData::OnCoinChanged.Add(this, &BuyUnitButtonController::UserData_OnCoinChanged);
        _freeQueueKey =
            UserData::OnFreeQueueChanged.Add(this, &BuyUnitButtonController::UserData_OnFreeQueueChanged);
        _buyCountKey = UserData::OnBuyUnitCountChanged.Add(
            this, &BuyUnitButtonController::UserData_OnBuyUnitCountChanged);
        _subscribed = true;
    }
    UpdateButton();
}

void BuyUnitButtonController::OnDisable() {
    if (!_subscribed) return;
    UserData::OnCoinChanged.Remove(_coinKey);
    UserData::OnFreeQueueChanged.Remove(_freeQueueKey);
    UserData::OnBuyUnitCountChanged.Remove(_buyCountKey);
    _subscribed = false;
}

void BuyUnitButtonController::UserData_OnCoinChanged(int) {
    UpdateButton();
}
void BuyUnitButtonController::UserData_OnFreeQueueChanged(EUnitType, const std::vector<std::string>&) {
    UpdateButton();
}
void BuyUnitButtonController::UserData_OnBuyUnitCountChanged(EUnitType, int) {
    UpdateButton();
}

EState BuyUnitButtonController::GetButtonCurrentState(EUnitType type) {
    const UserData& profile = *UserData::I();
    // A queued free unit wins over the price, however many coins there are.
    if (!profile.GetFreeUnitQueue(type).empty()) return EState::Free;
    // With a price of 100, 100 coins give Normal and 99 give Ads.
    return profile.Coin() < CoinCalculator::GetUnitPrice(type) ? EState::Ads : EState::Normal;
}

bool BuyUnitButtonController::IsLose() {
    const BattleManager& battle = *BattleManager::I();
    // IsPlayerWin alone cannot tell a loss from no battle fought yet, so a count of 0 never passes
    // as a loss.
    return !battle.IsPlayerWin && battle.BattleCount > 0;
}

bool BuyUnitButtonController::CanCheckOffer() {
    // An offer already placed or used blocks another until OnEnable or ResetOffer sets the type
    // back to None.
    return IsLose() && _currentOfferType == EOfferType::None;
}

void BuyUnitButtonController::UpdateButton() {
    EState melee = GetButtonCurrentState(EUnitType::Melee);
    EState ranged = GetButtonCurrentState(EUnitType::Ranged);
    if (CanCheckOffer()) {
        // Noted even when no offer follows, so that reopening the screen without a new battle
        // keeps the offer, or its Used mark.
        _lastBattleCount = BattleManager::I()->BattleCount;
        // Only a family on the Ads face can get the offer: with melee on Ads and ranged on Free it
        // goes to melee. With neither on Ads it stays None, and a later update tries again.
        if (melee == EState::Ads && ranged == EState::Ads)
            _currentOfferType = engine::Random::Range(0, 2) == 1 ? EOfferType::Ranged : EOfferType::Melee;
        else if (melee == EState::Ads)
            _currentOfferType = EOfferType::Melee;
        else if (ranged == EState::Ads)
            _currentOfferType = EOfferType::Ranged;
    }
    // The offer covers whatever face was worked out above, even if coins or a free unit have come
    // in since it was placed.
    if (_buyMeleeUnitButton)
        _buyMeleeUnitButton->UpdateButton(_currentOfferType == EOfferType::Melee ? EState::Offer : melee);
    if (_buyRangedUnitButton)
        _buyRangedUnitButton->UpdateButton(_currentOfferType == EOfferType::Ranged ? EState::Offer : ranged);
}

void BuyUnitButtonController::Spawn(const UnitData& unitData, int count) {
    for (int i = 0; i < count; ++i) PlayerController::I()->SpawnPlayerUnit(unitData);
}

void BuyUnitButtonController::OnButtonClicked(EUnitType type, EState state) {
    const UnitConfigSO* units = MainManager::I()->unitConfigSO;
    const UnitData* unitData = units ? units->GetUnitData(type, 1) : nullptr;
    PlayerController& controller = *PlayerController::I();
    // Without a level-1 row the click ends here, before the sound and any spending, and this holds
    // for the Free face too.
    if (!unitData) return;
    GameSound::PlaySFX(Define::SoundName::SFX_BUY);
    switch (state) {
        case EState::Normal: {
            // The face may be older than the balance (a coin change raised while the button was hidden):
            // the price is checked again here, and a refused spend only redraws the faces.
            if (UserData::I()->SpendCoin(CoinCalculator::GetUnitPrice(type), true))
                controller.SpawnPlayerUnit(*unitData);
            else
                UpdateButton();
            break;
        }
        case EState::Free:
            controller.SpawnQueuedFreeUnit(type);
            break;
        case EState::Ads:
            GameAds::I()->ShowReward(
                [row = unitData](bool earned) {
                    // Uses only the row and the static Spawn, so the units can be given even if
                    // this controller is gone.
                    if (earned) Spawn(*row, ADS_BONUS_UNIT_COUNT);
                },
                Define::AdsPlacement::BUY_ADS_UNIT);
            break;
        case EState::Offer: {
            // The ad's answer may come after this component is gone, so it is held by a Ref and
            // tested before the redraw.
            engine::Ref<BuyUnitButtonController> self(this);
            GameAds::I()->ShowReward(
                [self, row = unitData](bool earned) {
                    if (!earned) return;
                    // Marked before spawning, so that a redraw set off by the new units would not
                    // show the offer again.
                    _currentOfferType = EOfferType::Used;
                    Spawn(*row, ADS_OFFER_BONUS_UNIT_COUNT);
                    if (self) self->UpdateButton();
                },
                Define::AdsPlacement::BUY_ADS_OFFER_UNIT);
            break;
        }
    }
}

}  // namespace Quillfen
