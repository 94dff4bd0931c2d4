#pragma once

#include <array>
#include <optional>

#include "engine/core/StaticEvent.h"
#include "framework/Observer/ObservableValue.h"
#include "framework/Singleton/Singleton.h"
#include "game/Core/Unit/EUnitType.h"
#include "game/Offer/FlyUnitOfferReward.h"

namespace Quillfen {

class UnitConfigSO;

// The offers that fly across the home screen after a won battle: four coin offers, then one unit
// offer, round and round. Lives in memory only; a restart begins the cycle again.
class FlyOffersManager : public Oxbrace::Singleton<FlyOffersManager> {
public:
    static constexpr int COIN_OFFERS_PER_UNIT_OFFER = 4;

    // Raised by the flying buttons when their flight across the screen ends.
    static inline engine::StaticEvent<> OnCoinOfferAnimationCompleted;
    static inline engine::StaticEvent<> OnUnitOfferAnimationCompleted;

    Oxbrace::ObservableValue<bool> IsCoinOfferReady{false};
    Oxbrace::ObservableValue<bool> IsUnitOfferReady{false};

    void StartFlyOffer();
    void StartCoinOffer();
    // Without both default rows in the unit table no unit offer is made; a coin offer stands in.
    void StartUnitOffer();
    int CalculateCurrentCoinOffer();
    std::optional<FlyUnitOfferReward> CalculateUnitOffer() const;
    static int GetUnitOfferLevel(EUnitType type);

    // Each pays only while its offer is ready, so a second claim of one offer pays nothing.
    void ClaimCoinOffer();
    void ClaimUnitOffer();

    int CurrentCoinOffer() const { return _coinOfferAmount; }
    const FlyUnitOfferReward& GetFlyUnitOfferReward() const { return _flyUnitOfferReward; }
    int CoinOfferTime() const { return _coinOfferTime; }

private:
    friend class Oxbrace::Singleton<FlyOffersManager>;
    FlyOffersManager() = default;

    const UnitConfigSO* Units() const;

    std::array<float, 4> _coinOfferMultiplyValues{2, 3, 4, 5};
    int _coinOfferTime = 0;
    int _coinOfferAmount = 0;
    FlyUnitOfferReward _flyUnitOfferReward;
};

}  // namespace Quillfen
