#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Quillfen {

// While the board is full the two buy buttons give way to the sell target.
class BuyGroup : public engine::Component {
public:
    // The row the home screen lays out: the two buy buttons and the sell icon that stands in for the
    // melee one while a unit is dragged.
    struct Parts {
        engine::GameObject* buyMeleeUnitButton = nullptr;
        engine::GameObject* buyRangedUnitButton = nullptr;
        engine::GameObject* refundIcon = nullptr;
    };

    BuyGroup() = default;
    explicit BuyGroup(const Parts& parts);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::GameObject> _buyMeleeUnitButton;
    engine::Ref<engine::GameObject> _buyRangedUnitButton;
    engine::Ref<engine::GameObject> _refundIcon;

    void PlayerController_OnIsFullSlotChanged(bool isFull);

    engine::ListenerKey _fullKey;
    bool _subscribed = false;
};

}  // namespace Quillfen
