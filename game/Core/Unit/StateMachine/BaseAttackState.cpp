/*
 * Common half of the attack states. Enter picks a target, PrepareFrame decides whether the frame
 * goes on, and CooldownPassed and StartSwing pace the swings. The visual reports back through two
 * callbacks: hits go to the derived state, and the end of the swing clears _animatingAttack and
 * stamps the time the next cooldown counts from.
 */
#include "game/Core/Unit/StateMachine/BaseAttackState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Core/Unit/UnitVisual.h"

namespace Quillfen {

namespace {
bool IsLiving(const BaseUnit* unit) {
    return unit && !unit->IsDead() && unit->gameObject().ActiveInHierarchy();
}

BaseUnit* NearestTarget(const BaseUnit& unit) {
    return BattleManager::I()->GetNearestTarget(unit);
}
}  // namespace

void BaseAttackState::Enter() {
    _animatingAttack = false;
    _target = NearestTarget(_unit);
}

bool BaseAttackState::PrepareFrame() {
    if (GameManager::I()->GameState.Value() == EGameState::Skill) {
        // The broken-off swing leaves no time stamp here, so the cooldown still counts from the
        // swing before it.
        _animatingAttack = false;
        return false;
    }
    if (_animatingAttack) return false;
    if (!IsLiving(_target.Get())) _target = NearestTarget(_unit);
    return IsLiving(_target.Get());
}

bool BaseAttackState::CooldownPassed() const {
    const Quillfen::UnitData* row = _unit.UnitData();
    double cooldown = row ? row->attackCooldown : 0.0;
    return engine::Time::Seconds() >= _lastAttackTime + cooldown;
}

void BaseAttackState::StartSwing() {
    UnitVisual* visual = _unit.Visual();
    // Leaves before the flag is set: without a visual nothing would call OnSwingComplete, and
    // PrepareFrame would refuse every later frame.
    if (!visual) return;
    _animatingAttack = true;
    _firstHitOfSwing = true;
    visual->Attack([this] { OnSwingHit(); }, [this] { OnSwingComplete(); });
}

void BaseAttackState::OnSwingComplete() {
    _animatingAttack = false;
    _lastAttackTime = engine::Time::Seconds();
}

void BaseAttackState::FaceTarget() {
    const BaseUnit* target = _target.Get();
    UnitVisual* visual = _unit.Visual();
    if (target && visual) visual->Face(_unit.transform().Position().x < target->transform().Position().x);
}

}  // namespace Quillfen
