#pragma once

#include "game/Core/Unit/StateMachine/BaseState.h"

namespace Quillfen {

// The surviving side cheers.
class WinState : public BaseState {
public:
    using BaseState::BaseState;
    void Enter() override;
    const char* Name() const override { return "Win"; }
};

}  // namespace Quillfen
