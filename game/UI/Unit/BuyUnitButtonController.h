#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/UI/Unit/BuyUnitButton.h"

namespace Quillfen {

// Chooses the faces of the two buy buttons and carries out each buy. After a lost battle it may put a
// four-units-for-one-ad offer on the button of a family the player cannot afford.
class BuyUnitButtonController : public engine::Component {
public:
    enum class EOfferType { None = 0, Melee = 1, Ranged = 2, Used = 3 };

    static constexpr int ADS_BONUS_UNIT_COUNT = 2;
    static constexpr int ADS_OFFER_BONUS_UNIT_COUNT = 4;

    void UpdateButton();
    void OnButtonClicked(EUnitType type, BuyUnitButton::EState state);

    static BuyUnitButton::EState GetButtonCurrentState(EUnitType type);
    static bool IsLose();
    static bool CanCheckOffer();

    // The loss offer is shared by every controller and lives for the run only.
    static EOfferType CurrentOfferType() { return _currentOfferType; }
    static void ResetOffer() {
        _currentOfferType = EOfferType::None;
        _lastBattleCount = 0;
    }

    // The two buy buttons of the screen it drives.
    struct Parts {
        BuyUnitButton* buyMeleeUnitButton = nullptr;
        BuyUnitButton* buyRangedUnitButton = nullptr;
    };

    BuyUnitButtonController() = default;
    explicit BuyUnitButtonController(const Parts& parts);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<BuyUnitButton> _buyMeleeUnitButton;
    engine::Ref<BuyUnitButton> _buyRangedUnitButton;

    void UserData_OnCoinChanged(int);
    void UserData_OnFreeQueueChanged(EUnitType, const std::vector<std::string>&);
    void UserData_OnBuyUnitCountChanged(EUnitType, int);
    static void Spawn(const UnitData& unitData, int count);

    static inline EOfferType _currentOfferType = EOfferType::None;
    static inline int _lastBattleCount = 0;

    engine::ListenerKey _coinKey;
    engine::ListenerKey _freeQueueKey;
    engine::ListenerKey _buyCountKey;
    bool _subscribed = false;
};

}  // namespace Quillfen
