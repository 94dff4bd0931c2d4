#include "game/Core/Unit/StateMachine/FreezeState.h"

#include "engine/core/Debug.h"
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

// The ice is the freeze skill's: its own ice-break pool, as its template sets it.
void BreakIce(BaseUnit& unit) {
    const auto* freeze =
        dynamic_cast<const FreezeSkillLogic*>(SkillManager::I()->GetSkillLogic(FreezeSkillLogic::ID));
    if (!freeze || !freeze->ExplosionPool()) {
        engine::Debug::LogError(
            "FreezeState: skill " + std::to_string(FreezeSkillLogic::ID) +
            " has no freeze logic with an ice-break pool; the ice vanishes without breaking");
        return;
    }
    PooledEffect::Spawn(*freeze->ExplosionPool(), unit.GetCenterPos());
}

}  // namespace

FreezeState::~FreezeState() {
    Unsubscribe();
}

void FreezeState::Enter() {
    _timer = FreezeSkillLogic::FREEZE_DURATION;
    _activating = false;
    _unit.SetFreezing(true);
    if (UnitVisual* visual = _unit.Visual())
        if (engine::GameObject* ice = visual->FreezeVFX()) ice->SetActive(true);
    // Frozen in the middle of a fight rather than in a skill phase: no Battle change is coming to start
    // the thaw, so it starts now.
    if (GameManager::I()->GameState.Value() == EGameState::Battle)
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
    if (_subscribed) return;
    GameManager::I()->GameState.OnValueChanged.Add(this, &FreezeState::GameState_OnValueChanged);
    _subscribed = true;
}

void FreezeState::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    // Also on destruction, which tearing down reaches after the game manager may be gone.
    if (GameManager::IsSingletonAlive())
        GameManager::I()->GameState.OnValueChanged.Remove(this, &FreezeState::GameState_OnValueChanged);
}

}  // namespace Quillfen
