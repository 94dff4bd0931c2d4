#pragma once

#include "engine/core/Ref.h"
#include "game/Core/Unit/StateMachine/BaseState.h"

namespace Quillfen {

// Fighting: a target from the other side, and swings of one second each, the next one starting
// attackCooldown seconds after the previous one ended. Nothing swings during the skill phase.
class BaseAttackState : public BaseState {
public:
    using BaseState::BaseState;

    // Takes the nearest target; the time of the last swing is kept from before.
    void Enter() override;
    const char* Name() const override { return "Attack"; }

    BaseUnit* Target() const { return _target.Get(); }
    // Game time at the end of the last completed swing; 0 before the first.
    double LastAttackTime() const { return _lastAttackTime; }
    bool IsAnimatingAttack() const { return _animatingAttack; }

protected:
    // Steps shared by both families: false when the frame ends here (skill phase, a swing under way,
    // no living target left); otherwise _target is a living unit.
    bool PrepareFrame();
    // The row's cooldown has passed since the last swing ended.
    bool CooldownPassed() const;
    // Starts a swing; OnSwingHit runs at each of its hit events.
    void StartSwing();
    virtual void OnSwingHit() = 0;
    // Faces the target.
    void FaceTarget();

    engine::Ref<BaseUnit> _target;
    double _lastAttackTime = 0;
    bool _animatingAttack = false;
    // The next hit event is the swing's first (its sound plays once).
    bool _firstHitOfSwing = false;

private:
    void OnSwingComplete();
};

}  // namespace Quillfen
