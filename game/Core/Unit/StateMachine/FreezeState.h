#pragma once

#include "game/Core/EGameState.h"
#include "game/Core/Unit/StateMachine/BaseState.h"

namespace Quillfen {

// Frozen by the skill: stands in ice through the skill phase, and thaws FREEZE_DURATION seconds of
// game time after the next Battle state begins, into its attack state. Leaving the state, whatever
// the next one, breaks the ice.
class FreezeState : public BaseState {
public:
    static constexpr float FREEZE_DURATION = 3.0f;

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
