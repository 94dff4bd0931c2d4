#pragma once

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "engine/fx/ParticleBurst.h"
#include "game/Skill/BaseSkillLogic.h"

namespace engine {
class Transform;
}

namespace Quillfen {

// Hits and freezes up to TARGET_COUNT random living enemies when its animation reaches "Freeze". The
// frozen units stand in ice until FREEZE_DURATION seconds into the fight; the freeze state finds this
// skill under ID and takes the ice-break effect they show on thawing from ExplosionPool.
class FreezeSkillLogic : public BaseSkillLogic {
public:
    static constexpr int TARGET_COUNT = 3;
    static constexpr float FREEZE_DURATION = 3.0f;
    static constexpr int ID = 2;
    static constexpr const char* FREEZE_EVENT = "Freeze";
    static constexpr const char* PLAY_ANIM = "animation";

    const engine::Template* ExplosionPool() const { return _explostionPool; }

    void Activate(const std::vector<BaseUnit*>& enemyUnits) override;

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // --- set in the template
    engine::Ref<engine::GameObject> _vfx;
    std::vector<engine::Ref<engine::ParticleBurst>> _particles;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    const engine::Template* _explostionPool = nullptr;

    void Subscribe();
    void SkeletonAnimation_OnEvent(const std::string& eventName);
    engine::Routine CRTimeline();

    std::vector<engine::Ref<BaseUnit>> _enemyUnits;
    engine::RoutineHandle _crTimeline;
    engine::Ref<engine::SkeletonAnimation> _subscribedTo;
    bool _waitingForFreeze = false;
};

}  // namespace Quillfen
