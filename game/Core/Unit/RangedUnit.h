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
    // What the unit's template gives it for shooting.
    struct ShotParts {
        engine::Transform* shootPos = nullptr;  // where projectiles leave (the unit's root when none)
        const engine::Template* projectilePf = nullptr;
        engine::AudioClipPtr attackAudioClip;
    };
    using BaseUnit::TakeParts;
    void TakeParts(const ShotParts& parts);

    // World x and y of the shooting point.
    engine::Vec2 ShootPos() const;
    const engine::Template* ProjectilePf() const { return _projectilePf; }
    const engine::AudioClipPtr& AttackAudioClip() const { return _attackAudioClip; }

    std::unique_ptr<BaseAttackState> GetAttackState() override;

private:
    engine::Ref<engine::Transform> _shootPos;
    const engine::Template* _projectilePf = nullptr;
    engine::AudioClipPtr _attackAudioClip;
};

}  // namespace Quillfen
