#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/tween/TweenHandle.h"
#include "game/Skill/BaseSkillLogic.h"
#include "game/Skill/UFO.h"

namespace engine {
class Transform;
class GameObject;
}  // namespace engine

namespace Quillfen {

// A flying saucer crosses the row of one random living enemy and hits every unit it touches there.
class UFOSkillLogic : public BaseSkillLogic {
public:
    static constexpr float FLY_SECONDS = 1.0f;

    void Activate(const std::vector<BaseUnit*>& enemyUnits) override;

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;

private:
    // --- set in the template
    engine::Ref<UFO> _ufo;
    engine::Vec3 _startPos;  // only x is used: the saucer takes the chosen unit's y
    engine::Vec3 _endPos;

    void StartFly();

    engine::TweenHandle _fly;
};

}  // namespace Quillfen
