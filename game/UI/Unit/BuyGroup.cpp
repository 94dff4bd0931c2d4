/*
 * Swaps the two buy buttons for the refund icon when the player controller's IsFullSlot value
 * turns true, and back when it turns false.
 */
#include "game/UI/Unit/BuyGroup.h"

#include "engine/core/GameObject.h"
#include "game/Core/PlayerController.h"

namespace Quillfen {

BuyGroup::BuyGroup(const Parts& parts)
    : _buyMeleeUnitButton(parts.buyMeleeUnitButton),
      _buyRangedUnitButton(parts.buyRangedUnitButton),
      _refundIcon(parts.refundIcon) {}

void BuyGroup::OnEnable() {
    PlayerController& controller = *PlayerController::I();
    if (!_subscribed) {
        _fullKey =
            controller.IsFullSlot.OnValueChanged.Add(this, &BuyGroup::PlayerController_OnIsFullSlotChanged);
        _subscribed = true;
    }
    // The listener hears changes only, and one made while this was disabled was missed, so the
    // present value is applied by hand on every enable.
    PlayerController_OnIsFullSlotChanged(controller.IsFullSlot.Value());
}

void BuyGroup::OnDisable() {
    if (!_subscribed) return;
    _subscribed = false;
    // Tearing down may have taken the controller first.
    if (PlayerController::IsSingletonAlive())
        PlayerController::I()->IsFullSlot.OnValueChanged.Remove(_fullKey);
}

// A part that was not given is skipped.
void BuyGroup::PlayerController_OnIsFullSlotChanged(bool isFull) {
    if (_buyMeleeUnitButton) _buyMeleeUnitButton->SetActive(!isFull);
    if (_buyRangedUnitButton) _buyRangedUnitButton->SetActive(!isFull);
    if (_refundIcon) _refundIcon->SetActive(isFull);
}

}  // namespace Quillfen
