#pragma once

#include "game/Core/Unit/StateMachine/BaseState.h"

namespace Quillfen {

// At home: full health, alive, back on its cell, facing right, looping "Idle".
class IdleState : public BaseState {
public:
    using BaseState::BaseState;
    void Enter() override;
    const char* Name() const override { return "Idle"; }
};

}  // namespace Quillfen
