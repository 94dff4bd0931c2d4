#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Oxbrace {

// Repeats a button's click while it is held: every _holdDuration seconds of game time, at most once
// a frame, the first 0.15 s (by default) after the press. The click on release still comes as usual.
class HoldToTriggerButton : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
public:
    float _holdDuration = 0.15f;

    bool IsHeld() const { return _onHold; }
    float HoldingTime() const { return _holdingTime; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Button> _button;
    bool _onHold = false;
    float _holdingTime = 0;
    // The press frame's delta passed before the press began, so it is not held time.
    int64_t _pressFrame = -1;
};

}  // namespace Oxbrace
