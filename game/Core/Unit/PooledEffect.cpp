/*
 * Plays one-shot effects out of a pool. Spawn takes a copy, places it and calls Play, which
 * restarts the bursts and figures and sets the countdown that Update runs until the return.
 */
#include "game/Core/Unit/PooledEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/Pool/Pool.h"
#include "game/Main/PoolManager.h"

namespace Quillfen {

void PooledEffect::TakeParts(const Parts& parts) {
    _bursts.assign(parts.bursts.begin(), parts.bursts.end());
    _figures.assign(parts.figures.begin(), parts.figures.end());
    _duration = parts.duration;
}

PooledEffect* PooledEffect::Spawn(const engine::Template& effect, engine::Vec3 position) {
    auto* copy = dynamic_cast<PooledEffect*>(PoolManager::I()->GetPool(effect).GetPooledObject());
    if (!copy) return nullptr;
    copy->transform().SetPosition(position);
    copy->Play();
    return copy;
}

void PooledEffect::Play() {
    // The duration must be above 0: Update leaves at its first check otherwise, and the effect
    // would never go back.
    _timeLeft = _duration;
    for (const engine::Ref<engine::ParticleBurst>& burst : _bursts) {
        if (!burst) continue;
        burst->StopAndClear();
        burst->Play();
    }
    for (const engine::Ref<engine::SkeletonAnimation>& figure : _figures) {
        // Figures without a valid skeleton or the animation are skipped; the countdown runs
        // regardless.
        if (!figure || !figure->IsValid() || !figure->SkeletonDataAsset()->FindAnimation(PLAY_ANIM)) continue;
        figure->GetAnimationState().SetAnimation(PLAY_ANIM, false);
    }
}

void PooledEffect::Update() {
    if (_timeLeft <= 0) return;
    _timeLeft -= engine::Time::DeltaTime();
    if (_timeLeft <= 0) ReturnToPool();
}

}  // namespace Quillfen
