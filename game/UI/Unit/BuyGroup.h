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
    engine::Ref<engine::GameObject> _buyMeleeUnitButton;
    engine::Ref<engine::GameObject> _buyRangedUnitButton;
    engine::Ref<engine::GameObject> _refundIcon;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayerController_OnIsFullSlotChanged(bool isFull);

    engine::ListenerKey _fullKey;
    bool _subscribed = false;
};

}  // namespace Quillfen
