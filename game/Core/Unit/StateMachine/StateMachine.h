#pragma once

#include <memory>

#include "game/Core/Unit/StateMachine/BaseAttackState.h"
#include "game/Core/Unit/StateMachine/DieState.h"
#include "game/Core/Unit/StateMachine/FreezeState.h"
#include "game/Core/Unit/StateMachine/IdleState.h"
#include "game/Core/Unit/StateMachine/WinState.h"

namespace Quillfen {

class BaseUnit;

// A unit's states and the current one. Made anew by every BaseUnit::Init.
class StateMachine {
public:
    // attackState may be null for a unit without a family; the machine then stays put on Battle.
    StateMachine(BaseUnit& unit, std::unique_ptr<BaseAttackState> attackState);
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    BaseState* CurrentState() const { return _currentState; }
    Quillfen::IdleState& IdleState() { return _idleState; }
    BaseAttackState* AttackState() const { return _attackState.get(); }
    Quillfen::WinState& WinState() { return _winState; }
    Quillfen::DieState& DieState() { return _dieState; }
    Quillfen::FreezeState& FreezeState() { return _freezeState; }

    // Makes the state current and enters it (used once, with the idle state).
    void Initialize(BaseState& state);
    // Nothing when it is the current state; otherwise exits the current one and enters the next.
    void TransitionTo(BaseState& nextState);
    void Update();
    const char* CurStateName() const;
    void LogCurStateName() const;

private:
    BaseState* _currentState = nullptr;
    Quillfen::IdleState _idleState;
    std::unique_ptr<BaseAttackState> _attackState;
    Quillfen::WinState _winState;
    Quillfen::DieState _dieState;
    Quillfen::FreezeState _freezeState;
};

}  // namespace Quillfen
