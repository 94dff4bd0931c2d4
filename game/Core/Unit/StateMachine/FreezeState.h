#pragma once

#include "game/Core/EGameState.h"
#include "game/Core/Unit/StateMachine/BaseState.h"

namespace Quillfen {

// Frozen by the skill: stands in ice through the skill phase, and thaws the freeze skill's
// FREEZE_DURATION seconds of game time after the next Battle state begins, into its attack state.
// Leaving the state, whatever the next one, breaks the ice with an effect from the freeze skill's pool.
class FreezeState : public BaseState {
public:
    using BaseState::BaseState;
    ~FreezeState() override;

    void Enter() override;
    void Update() override;
    void Exit() override;
    const char* Name() const override { return "Freeze"; }

    bool IsActivating() const { return _activating; }
    float TimeLeft() const { return _timer; }

private:
    void GameState_OnValueChanged(EGameState state);
    void Subscribe();
    void Unsubscribe();

    bool _activating = false;
    float _timer = 0;
    bool _subscribed = false;
};

}  // namespace Quillfen
