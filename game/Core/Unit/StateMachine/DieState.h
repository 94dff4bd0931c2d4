#pragma once

#include "game/Core/Unit/StateMachine/BaseState.h"

namespace Quillfen {

// Dead until the next Home: no collider, falls and vanishes a second later.
class DieState : public BaseState {
public:
    using BaseState::BaseState;
    void Enter() override;
    const char* Name() const override { return "Die"; }
};

}  // namespace Quillfen
