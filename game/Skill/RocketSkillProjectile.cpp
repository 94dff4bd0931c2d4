/*
 * Flies one pooled rocket in a straight line and lands its hit. Init resets everything a reused
 * copy carries and starts the move, whose completion calls Arrive; Arrive spawns the explosion,
 * damages the target and returns the rocket to its pool. _flying tells OnDisable whether a move is
 * still under way.
 */
#include "game/Skill/RocketSkillProjectile.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "framework/Helper/MathUtils.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Main/Define.h"
#include "game/Main/GameSound.h"
#include "game/Skill/SkillFx.h"

namespace Quillfen {

void RocketSkillProjectile::Init(engine::Vec3 initPos, BaseUnit& target, int power,
                                 const engine::Template* explosionPool) {
    _target = &target;
    _power = power;
    _explosionPool = explosionPool;
    transform().SetPosition(initPos);
    const engine::Vec3 aim = target.GetCenterPos();
    engine::Vec2 direction = (aim - initPos).XY();
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // A rocket launched from the aim point itself has no direction; the zero vector avoids a
    // division by zero.
    direction =
        length < 0.00001f ? engine::Vec2{0, 0} : engine::Vec2{direction.x / length, direction.y / length};
    transform().SetRotationZ(Oxbrace::MathUtils::AngleBetween2D(direction, {0, 1}));
    _flying = true;
    _move.Kill();
    _move =
        engine::TransformTweens::DOMove(transform(), aim, _duration).SetLink(gameObject()).OnComplete([this] {
            Arrive();
        });
}

void RocketSkillProjectile::Arrive() {
    // Cleared before the return to the pool, so OnDisable does not kill the move from inside its
    // own completion callback.
    _flying = false;
    _move = {};
    SkillFx::SpawnEffect(_explosionPool, transform().Position());
    if (BaseUnit* target = _target.Get()) target->GetHit(_power);
    _target = nullptr;
    GameSound::PlaySFX(Define::SoundName::SFX_HIT_RANGE);
    ReturnToPool();
}

void RocketSkillProjectile::OnDisable() {
    // Put back or hidden mid-flight: the move must not land later on a copy handed out again.
    if (_flying) _move.Kill();
    _flying = false;
}

}  // namespace Quillfen
