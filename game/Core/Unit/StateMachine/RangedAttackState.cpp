/*
 * Fights without moving: each frame that passes PrepareFrame may start a swing and turns the unit,
 * and each hit event takes a projectile from its pool and launches it from ShootPos along a unit
 * vector.
 */
#include "game/Core/Unit/StateMachine/RangedAttackState.h"

#include "framework/Sound/SoundManager.h"
#include "game/Core/Projectile/Projectile.h"
#include "game/Core/Unit/RangedUnit.h"
#include "game/Main/PoolManager.h"

namespace Quillfen {

namespace {
constexpr float MIN_DIRECTION_LENGTH = 0.00001f;
}

RangedAttackState::RangedAttackState(RangedUnit& unit) : BaseAttackState(unit), _rangedUnit(unit) {}

void RangedAttackState::Update() {
    if (!PrepareFrame()) return;
    if (CooldownPassed()) StartSwing();
    FaceTarget();
}

void RangedAttackState::OnSwingHit() {
    BaseUnit* target = _target.Get();
    if (!target) return;
    // Aimed where the target is now, dead or alive: the shot strikes whatever living unit it meets.
    engine::Vec2 from = _rangedUnit.ShootPos();
    engine::Vec2 aim = target->GetCenterPos().XY() - from;
    float length = aim.Length();
    // A target centred on the shooting point has no direction to divide out, so the projectile
    // gets a zero vector. Otherwise an aim of (3, 4) has length 5 and becomes (0.6, 0.8).
    engine::Vec2 direction = length <= MIN_DIRECTION_LENGTH ? engine::Vec2{} : aim / length;

    const engine::Template* projectileTemplate = _rangedUnit.ProjectilePf();
    if (projectileTemplate) {
        auto* projectile =
            dynamic_cast<Projectile*>(PoolManager::I()->GetPool(*projectileTemplate).GetPooledObject());
        if (projectile) projectile->Init(_rangedUnit, {from.x, from.y, 0}, direction);
    }
    if (_firstHitOfSwing) {
        _firstHitOfSwing = false;
        if (_rangedUnit.AttackAudioClip())
            Oxbrace::SoundManager::I()->PlaySFX(_rangedUnit.AttackAudioClip(), false, 1, 1);
    }
}

}  // namespace Quillfen
