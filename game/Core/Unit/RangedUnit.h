#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/Core/Unit/BaseUnit.h"

namespace Quillfen {

// A unit that shoots projectiles at its target from its cell and never moves.
class RangedUnit : public BaseUnit {
public:
    // --- set in the template
    // Where projectiles leave (the unit's root when none is set).
    engine::Ref<engine::Transform> _shootPos;
    // The Projectile template.
    const engine::Template* _projectilePf = nullptr;
    engine::AudioClipPtr _attackAudioClip;

    // World x and y of the shooting point.
    engine::Vec2 ShootPos() const;
    const engine::Template* ProjectilePf() const { return _projectilePf; }
    const engine::AudioClipPtr& AttackAudioClip() const { return _attackAudioClip; }

    std::unique_ptr<BaseAttackState> GetAttackState() override;
};

}  // namespace Quillfen
