#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/math/Vec.h"
#include "engine/tween/TweenHandle.h"
#include "framework/Pool/PooledObject.h"

namespace engine {
class Transform;
class GameObject;
}  // namespace engine

namespace Quillfen {

class BaseUnit;

// One rocket of the rocket skill, pooled: flies to where its target's centre was at launch and
// explodes there; the target takes the power if it is still alive.
class RocketSkillProjectile : public Oxbrace::PooledObject {
public:
    void Init(engine::Vec3 initPos, BaseUnit& target, int power, const engine::Template* explosionPool);

    bool IsFlying() const { return _flying; }

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void OnDisable() override;

private:
    // --- set in the template
    float _duration = 1.0f;  // seconds of flight

    void Arrive();

    engine::Ref<BaseUnit> _target;
    int _power = 0;
    const engine::Template* _explosionPool = nullptr;
    engine::TweenHandle _move;
    bool _flying = false;
};

}  // namespace Quillfen
