/*
 * Owns one unit's states and forwards Update to the current one; a transition runs the old state's
 * Exit before the new state's Enter.
 */
#include "game/Core/Unit/StateMachine/StateMachine.h"

#include "engine/core/Debug.h"

namespace Quillfen {

StateMachine::StateMachine(BaseUnit& unit, std::unique_ptr<BaseAttackState> attackState)
    : _idleState(unit),
      _attackState(std::move(attackState)),
      _winState(unit),
      _dieState(unit),
      _freezeState(unit) {}

void StateMachine::Initialize(BaseState& state) {
    _currentState = &state;
    state.Enter();
}

void StateMachine::TransitionTo(BaseState& nextState) {
    if (_currentState == &nextState) return;
    if (_currentState) _currentState->Exit();
    // Set before Enter runs, so a transition made inside Enter exits nextState and not the state
    // already left.
    _currentState = &nextState;
    nextState.Enter();
}

void StateMachine::Update() {
    if (_currentState) _currentState->Update();
}

const char* StateMachine::CurStateName() const {
    return _currentState ? _currentState->Name() : "";
}

void StateMachine::LogCurStateName() const {
    engine::Debug::Log(CurStateName());
}

}  // namespace Quillfen
