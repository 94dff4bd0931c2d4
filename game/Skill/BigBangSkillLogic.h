#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/Skill/BaseSkillLogic.h"

namespace engine {
class Transform;
}

namespace Quillfen {

// One blast over the whole enemy army: every living enemy takes the power at the same moment.
class BigBangSkillLogic : public BaseSkillLogic {
public:
    void Activate(const std::vector<BaseUnit*>& enemyUnits) override;

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;

private:
    // --- set in the template: the blast, hidden when idle
    engine::Ref<engine::GameObject> _vfx;

    engine::Routine CRActivate(std::vector<engine::Ref<BaseUnit>> units);

    engine::RoutineHandle _crActivate;
};

}  // namespace Quillfen
