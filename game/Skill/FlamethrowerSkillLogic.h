#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/Skill/BaseSkillLogic.h"
#include "game/Skill/Flamethrower.h"

namespace engine {
class Transform;
class GameObject;
}  // namespace engine

namespace Quillfen {

// Flames down up to COLUMN_COUNT of the enemy's occupied columns, picked at random.
class FlamethrowerSkillLogic : public BaseSkillLogic {
public:
    static constexpr int COLUMN_COUNT = 3;

    void Activate(const std::vector<BaseUnit*>& enemyUnits) override;

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;

private:
    // --- set in the template: at least COLUMN_COUNT, hidden when idle
    std::vector<engine::Ref<Flamethrower>> _flamethrowers;

    engine::Routine CRActivate(std::vector<engine::Ref<BaseUnit>> units);

    engine::RoutineHandle _crActivate;
};

}  // namespace Quillfen
