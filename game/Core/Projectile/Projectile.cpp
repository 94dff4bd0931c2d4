/*
 * Flies a pooled shot from its firing to its strike or timeout. Init resets the state left from
 * the previous flight and picks a look; Update then moves the shot and runs its timer, while
 * OnTriggerEnter2D handles the strike. Both endings go through BackToPool, and _returningToPool
 * keeps them from both happening in one flight. The look index picked at launch also selects the
 * impact effect.
 */
#include "game/Core/Projectile/Projectile.h"

#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/Helper/MathUtils.h"
#include "framework/Sound/SoundManager.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Core/Unit/PooledEffect.h"
#include "game/Core/Unit/RangedUnit.h"
#include "game/Core/Unit/UnitLayers.h"
#include "game/Main/Define.h"
#include "game/Main/MainManager.h"

namespace Quillfen {

void Projectile::TakeParts(const Parts& parts) {
    _speed = parts.speed;
    _particles.assign(parts.particles.begin(), parts.particles.end());
    _looks.assign(parts.looks.begin(), parts.looks.end());
    _explosionEffects = parts.explosionEffects;
    _collider = parts.collider;
}

void Projectile::Awake() {
    // A variant without an impact strikes without one (PlayHitEffect checks the index).
    if (_explosionEffects.size() < _particles.size()) {
        engine::Debug::LogError("Projectile '" + gameObject().Name() +
                                "': " + std::to_string(_particles.size()) + " look variants but only " +
                                std::to_string(_explosionEffects.size()) + " impact effects");
    }
    // A collider handed over by TakeParts wins; the lookup only fills the gap.
    if (!_collider) _collider = GetComponent<engine::Collider2D>();
    _hitClip = engine::AudioClips::Load(Define::SoundName::SFX_HIT_RANGE);
}

void Projectile::Init(RangedUnit& owner, engine::Vec3 position, engine::Vec2 moveDir) {
    _owner = &owner;
    // The heading is used at the length given: a vector of length 2 would fly at twice _speed.
    _moveDir = {moveDir.x, moveDir.y, 0};
    _returningToPool = false;
    _launched = false;
    _timer = LIFE_TIME;
    const MainManager& main = *MainManager::I();
    gameObject().SetLayer(
        FirstNamedLayer(owner.IsPlayer() ? main.playerProjectileLM : main.enemyProjectileLM));
    transform().SetPosition(position);
    transform().SetRotationZ(Oxbrace::MathUtils::AngleBetween2D(moveDir, {0, 1}));
    // Fired, not flown here: the first physics step tests it only where it leaves.
    if (_collider) _collider->MarkTeleported();
    if (!_particles.empty()) PlayProjectileEffect();
}

void Projectile::PlayProjectileEffect() {
    if (_particles.empty()) return;
    // The upper bound is exclusive, as the index must stay below the variant count: three variants
    // give 0, 1 or 2.
    _effectIndex = engine::Random::Range(0, static_cast<int>(_particles.size()));
    // Every variant is cleared, not just the chosen one, since a reused shot may still hold
    // particles from its last flight.
    for (size_t i = 0; i < _particles.size(); ++i) {
        bool chosen = static_cast<int>(i) == _effectIndex;
        if (engine::ParticleBurst* variant = _particles[i].Get()) {
            variant->StopAndClear();
            variant->SetEnabled(chosen);
            if (chosen) variant->Play();
        }
        if (i < _looks.size())
            if (engine::Renderer* look = _looks[i].Get()) look->SetEnabled(chosen);
    }
}

void Projectile::PlayHitEffect(engine::Vec3 position) {
    if (_effectIndex < 0 || static_cast<size_t>(_effectIndex) >= _explosionEffects.size()) return;
    if (const engine::Template* effect = _explosionEffects[static_cast<size_t>(_effectIndex)])
        PooledEffect::Spawn(*effect, position);
}

void Projectile::Update() {
    float dt = engine::Time::DeltaTime();
    // The first move waits until the physics has seen the shot where it leaves: the move after that
    // is tested along its path, so a unit right in front of the muzzle is struck, never jumped over.
    if (_launched)
        transform().SetPosition(transform().Position() + _moveDir * (_speed * dt));
    else
        _launched = true;
    // The timer also runs in the frame that skips the move. At the default speed of 17, two
    // seconds limit a flight to about 34 units.
    _timer -= dt;
    if (_timer <= 0 && !_returningToPool) BackToPool();
}

void Projectile::OnTriggerEnter2D(engine::Collider2D& other) {
    // Overlapping two units at once reports two contacts; the second ends here, so one shot
    // damages one unit.
    if (_returningToPool) return;
    BaseUnit* unit = other.GetComponent<BaseUnit>();
    if (!unit || unit->IsDead()) return;
    if (!_explosionEffects.empty()) PlayHitEffect(transform().Position());
    // Damage is read from the owner at impact, not at launch. If the owner no longer resolves, the
    // effect and sound still play but no damage is dealt.
    if (const RangedUnit* owner = _owner.Get()) unit->GetHit(owner->GetAttackPerHit());
    if (_hitClip) Oxbrace::SoundManager::I()->PlaySFX(_hitClip);
    BackToPool();
}

void Projectile::BackToPool() {
    // Raised before the return, so that contacts reported afterwards are ignored until Init lowers
    // it.
    _returningToPool = true;
    ReturnToPool();
}

}  // namespace Quillfen
