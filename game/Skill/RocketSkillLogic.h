#pragma once

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "game/Skill/BaseSkillLogic.h"

namespace Quillfen {

// A shooter walks in and fires one rocket per "hit" of its attack animation, each at a different
// living enemy, up to MAX_SHOOT_COUNT; then it walks out.
class RocketSkillLogic : public BaseSkillLogic {
public:
    static constexpr int MAX_SHOOT_COUNT = 6;
    static constexpr float MOVE_SECONDS = 0.75f;
    static constexpr const char* HIT_EVENT = "hit";
    static constexpr const char* IDLE_ANIM = "Idle";
    static constexpr const char* ATTACK_ANIM = "Attack";

    void Activate(const std::vector<BaseUnit*>& enemyUnits) override;

    int CurShootCount() const { return _curShootCount; }

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // --- set in the template
    engine::Vec3 _initPos;
    engine::Vec3 _targetPos;
    engine::Ref<engine::GameObject> _character;
    engine::Ref<engine::SkeletonAnimation> _characterSkeletonAnimation;
    engine::Ref<engine::Transform> _shootPos;
    const engine::Template* _projectilePool = nullptr;  // RocketSkillProjectile
    const engine::Template* _explosionPool = nullptr;
    engine::AudioClipPtr _attackAudioClip;  // the shot; none: the rockets fly silently

    void Subscribe();
    void SkeletonAnimation_OnEvent(const std::string& eventName);
    void Shoot(BaseUnit& target);
    engine::Routine CREnter(std::vector<BaseUnit*> enemyUnits);
    engine::Routine CRExit();

    int _curShootCount = 0;
    std::vector<engine::Ref<BaseUnit>> _shuffedUnits;
    // Until an activation's attack begins, no "hit" fires a rocket.
    bool _isEnding = true;
    engine::RoutineHandle _crMove;
    engine::Ref<engine::SkeletonAnimation> _subscribedTo;
};

}  // namespace Quillfen
