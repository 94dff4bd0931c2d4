#include "game/Core/Unit/StateMachine/FreezeState.h"

#include "engine/core/Time.h"
#include "game/Core/GameManager.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Core/Unit/PooledEffect.h"
#include "game/Core/Unit/StateMachine/StateMachine.h"
#include "game/Core/Unit/UnitVisual.h"
#include "game/Skill/FreezeSkillLogic.h"
#include "game/Skill/SkillManager.h"

namespace Quillfen {

namespace {

// The ice breaking comes from the pool of the freeze skill that froze the unit.
void BreakIce(BaseUnit& unit) {
    const SkillManager* skills = SkillManager::I();
    const auto* freeze = skills ? dynamic_cast<const FreezeSkillLogic*>(skills->GetSkillLogic(FreezeSkillLogic::ID)) : nullptr;
    if (freeze && freeze->ExplosionPool()) PooledEffect::Spawn(*freeze->ExplosionPool(), unit.GetCenterPos());
}

}  // namespace

FreezeState::~FreezeState() { Unsubscribe(); }

void FreezeState::Enter() {
    _timer = FREEZE_DURATION;
    _activating = false;
    _unit.SetFreezing(true);
    if (UnitVisual* visual = _unit.Visual())
        if (engine::GameObject* ice = visual->FreezeVFX()) ice->SetActive(true);
    // Frozen in the middle of a fight rather than in a skill phase: no Battle change is coming to start
    // the thaw, so it starts now.
    const GameManager* game = GameManager::I();
    if (game && game->GameState.Value() == EGameState::Battle)
        _activating = true;
    else
        Subscribe();
}

void FreezeState::Update() {
    if (!_activating) return;
    _timer -= engine::Time::DeltaTime();
    if (_timer > 0) return;
    Quillfen::StateMachine* machine = _unit.StateMachine();
    if (machine && machine->AttackState()) machine->TransitionTo(*machine->AttackState());
}

void FreezeState::Exit() {
    _unit.SetFreezing(false);
    if (UnitVisual* visual = _unit.Visual())
        if (engine::GameObject* ice = visual->FreezeVFX()) ice->SetActive(false);
    BreakIce(_unit);
    Unsubscribe();
}

void FreezeState::GameState_OnValueChanged(EGameState state) {
    if (state != EGameState::Battle) return;
    // The thaw counts from the start of the fight, not from the skill phase that froze the unit.
    _activating = true;
    Unsubscribe();
}

void FreezeState::Subscribe() {
    GameManager* game = GameManager::I();
    if (!game || _subscribed) return;
    game->GameState.OnValueChanged.Add(this, &FreezeState::GameState_OnValueChanged);
    _subscribed = true;
}

void FreezeState::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    if (GameManager* game = GameManager::I())
        game->GameState.OnValueChanged.Remove(this, &FreezeState::GameState_OnValueChanged);
}

}  // namespace Quillfen
