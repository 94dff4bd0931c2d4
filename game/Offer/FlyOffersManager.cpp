/*
 * Runs a repeating cycle of coin offers and unit offers, all in memory. StartFlyOffer picks the
 * kind from a counter that each coin offer raises and a unit offer sets back to 0. The chosen
 * Start method lowers its ready flag, works out the reward and raises the flag again, so the
 * reward is in place by the time the flag is true. The Claim methods pay only while that flag is
 * up and lower it again.
 */
#include "game/Offer/FlyOffersManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/Core/PlayerController.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Core/Unit/UnitData.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"

namespace Quillfen {

const UnitConfigSO* FlyOffersManager::Units() const {
    return MainManager::I()->unitConfigSO;
}

void FlyOffersManager::StartFlyOffer() {
    if (_coinOfferTime >= COIN_OFFERS_PER_UNIT_OFFER)
        StartUnitOffer();
    else
        StartCoinOffer();
}

void FlyOffersManager::StartCoinOffer() {
    // An unclaimed offer leaves the flag true; going through false first makes the final set a
    // real change.
    IsCoinOfferReady.SetValue(false);
    CalculateCurrentCoinOffer();
    ++_coinOfferTime;
    IsCoinOfferReady.SetValue(true);
}

void FlyOffersManager::StartUnitOffer() {
    IsUnitOfferReady.SetValue(false);
    _coinOfferTime = 0;
    std::optional<FlyUnitOfferReward> offer = CalculateUnitOffer();
    if (!offer) {
        engine::Debug::LogError(
            "FlyOffersManager: the unit table has no default units to offer; a coin offer instead");
        StartCoinOffer();
        return;
    }
    _flyUnitOfferReward = *offer;
    IsUnitOfferReady.SetValue(true);
}

// Multiplies the average of the two unit prices by a randomly picked factor. Both steps drop
// fractions: prices 10 and 15 average to 12, and a factor of 3 makes 36.
int FlyOffersManager::CalculateCurrentCoinOffer() {
    float multiplier = _coinOfferMultiplyValues[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(_coinOfferMultiplyValues.size())))];
    int halfSum =
        (CoinCalculator::GetUnitPrice(EUnitType::Melee) + CoinCalculator::GetUnitPrice(EUnitType::Ranged)) /
        2;
    _coinOfferAmount = static_cast<int>(multiplier * static_cast<float>(halfSum));
    return _coinOfferAmount;
}

std::optional<FlyUnitOfferReward> FlyOffersManager::CalculateUnitOffer() const {
    const UnitConfigSO* units = Units();
    if (!units) return std::nullopt;
    FlyUnitOfferReward offer;
    offer.rangedUnit = units->GetUnitData(EUnitType::Ranged, GetUnitOfferLevel(EUnitType::Ranged));
    offer.meleeUnit = units->GetUnitData(EUnitType::Melee, GetUnitOfferLevel(EUnitType::Melee));
    if (!offer.rangedUnit || !offer.meleeUnit) return std::nullopt;
    return offer;
}

// One level below the player's highest, but at least 1: highest 5 offers level 4, highest 1 offers
// level 1.
int FlyOffersManager::GetUnitOfferLevel(EUnitType type) {
    int highest = UserData::I()->GetHighestUnitLevel(type);
    return highest - 1 < 1 ? 1 : highest - 1;
}

void FlyOffersManager::ClaimCoinOffer() {
    if (!IsCoinOfferReady.Value()) return;
    UserData::I()->AddCoin(_coinOfferAmount, false);
    // Emptied before the flag drops, so a listener on the flag already reads an amount of 0.
    _coinOfferAmount = 0;
    IsCoinOfferReady.SetValue(false);
}

void FlyOffersManager::ClaimUnitOffer() {
    if (!IsUnitOfferReady.Value()) return;
    // Cleared first: a listener that hides the offer must not find it still claimable mid-placement.
    IsUnitOfferReady.SetValue(false);
    for (const UnitData* row : {_flyUnitOfferReward.meleeUnit, _flyUnitOfferReward.rangedUnit})
        if (row) PlayerController::I()->SpawnPlayerUnit(*row);
}

}  // namespace Quillfen
