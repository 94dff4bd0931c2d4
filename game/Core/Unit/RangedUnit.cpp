/*
 * Holds what a ranged unit fires with and supplies its attack state, bound to this unit.
 */
#include "game/Core/Unit/RangedUnit.h"

#include "game/Core/Unit/StateMachine/RangedAttackState.h"

namespace Quillfen {

void RangedUnit::TakeParts(const ShotParts& parts) {
    _shootPos = parts.shootPos;
    _projectilePf = parts.projectilePf;
    _attackAudioClip = parts.attackAudioClip;
}

engine::Vec2 RangedUnit::ShootPos() const {
    // Without a muzzle transform, shots leave from the unit's own position.
    const engine::Transform& from = _shootPos ? *_shootPos : transform();
    return from.Position().XY();
}

std::unique_ptr<BaseAttackState> RangedUnit::GetAttackState() {
    return std::make_unique<RangedAttackState>(*this);
}

}  // namespace Quillfen
