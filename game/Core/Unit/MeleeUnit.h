#pragma once

#include "engine/core/Templates.h"
#include "game/Core/Unit/BaseUnit.h"

namespace Quillfen {

// A unit that walks to its target and strikes it from beside it.
class MeleeUnit : public BaseUnit {
public:
    using BaseUnit::TakeParts;
    // The template's pooled effect shown on the target at every hit.
    void TakeParts(const engine::Template* meleeAttackEffect) { _meleeAttackEffect = meleeAttackEffect; }

    float MoveSpeed() const { return _moveSpeed; }
    float MinAttackRangeX() const { return _minAttackRangeX; }
    float MaxAttackRangeX() const { return _maxAttackRangeX; }
    float MaxAttackRangeY() const { return _maxAttackRangeY; }
    const engine::Template* MeleeAttackEffect() const { return _meleeAttackEffect; }

    std::unique_ptr<BaseAttackState> GetAttackState() override;

private:
    float _moveSpeed = 2.5f;  // world units per second of game time
    // The target must stand between the two in x and at most _maxAttackRangeY away in y.
    float _minAttackRangeX = 0.5f;
    float _maxAttackRangeX = 1.0f;
    float _maxAttackRangeY = 0.5f;
    const engine::Template* _meleeAttackEffect = nullptr;
};

}  // namespace Quillfen
