#include "game/Core/Unit/StateMachine/MeleeAttackState.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Core/Unit/MeleeUnit.h"
#include "game/Core/Unit/PooledEffect.h"
#include "game/Core/Unit/UnitVisual.h"
#include "game/Main/GameSound.h"

namespace Quillfen {

namespace {

constexpr float MIN_DIRECTION_LENGTH = 0.00001f;

// Parameters t along x0 + v t at which |x0 + v t| equals edge (none when v is 0).
int CrossingsOf(float x0, float v, float edge, std::array<float, 2>& out) {
    if (v == 0) return 0;
    out[0] = (edge - x0) / v;
    out[1] = (-edge - x0) / v;
    return 2;
}

}  // namespace

MeleeAttackState::MeleeAttackState(MeleeUnit& unit) : BaseAttackState(unit), _meleeUnit(unit) {}

bool MeleeAttackState::InRange(float dx, float dy) const {
    return dy <= _meleeUnit.MaxAttackRangeY() + RANGE_EPSILON &&
           dx <= _meleeUnit.MaxAttackRangeX() + RANGE_EPSILON &&
           dx >= _meleeUnit.MinAttackRangeX() - RANGE_EPSILON;
}

engine::Vec3 MeleeAttackState::Destination(engine::Vec3 unitPos, engine::Vec3 targetPos) const {
    engine::Vec3 destination = targetPos;
    float dx = std::fabs(targetPos.x - unitPos.x);
    float dy = std::fabs(targetPos.y - unitPos.y);
    if (dy > _meleeUnit.MaxAttackRangeY()) {
        destination.y = unitPos.y < targetPos.y ? targetPos.y - _meleeUnit.MaxAttackRangeY()
                                                : targetPos.y + _meleeUnit.MaxAttackRangeY();
    }
    if (dx < _meleeUnit.MinAttackRangeX()) {
        // At the very same x neither side is nearer: the player's unit takes the left, the enemy the
        // right, so two opponents never chase each other's side.
        bool fromLeft = unitPos.x < targetPos.x || (unitPos.x == targetPos.x && _meleeUnit.IsPlayer());
        destination.x = fromLeft ? targetPos.x - _meleeUnit.MinAttackRangeX()
                                 : targetPos.x + _meleeUnit.MinAttackRangeX();
    }
    return destination;
}

void MeleeAttackState::Walk(engine::Vec3 unitPos, engine::Vec3 targetPos, float deltaTime) {
    engine::Vec3 toDestination = Destination(unitPos, targetPos) - unitPos;
    float length = toDestination.Length();
    if (length <= MIN_DIRECTION_LENGTH) return;
    engine::Vec3 direction = toDestination / length;
    float step = std::min(_meleeUnit.MoveSpeed() * deltaTime, length);

    // The window may begin before the destination (a unit too far in x walks at the target itself):
    // stop at the first point of the step that is in range. The window's edges are where |dx| or |dy|
    // meets a range, so the earliest in-range point of the step is its start or one of those.
    float rx = unitPos.x - targetPos.x;
    float ry = unitPos.y - targetPos.y;
    std::array<float, 8> candidates{};
    int count = 0;
    std::array<float, 2> crossings{};
    for (float edge : {_meleeUnit.MaxAttackRangeX(), _meleeUnit.MinAttackRangeX()}) {
        int n = CrossingsOf(rx, direction.x, edge, crossings);
        for (int i = 0; i < n; ++i)
            candidates[static_cast<size_t>(count++)] = crossings[static_cast<size_t>(i)];
    }
    int n = CrossingsOf(ry, direction.y, _meleeUnit.MaxAttackRangeY(), crossings);
    for (int i = 0; i < n; ++i) candidates[static_cast<size_t>(count++)] = crossings[static_cast<size_t>(i)];
    std::sort(candidates.begin(), candidates.begin() + count);
    for (int i = 0; i < count; ++i) {
        float t = candidates[static_cast<size_t>(i)];
        if (t <= 0 || t >= step) continue;
        if (InRange(std::fabs(rx + direction.x * t), std::fabs(ry + direction.y * t))) {
            step = t;
            break;
        }
    }

    _unit.transform().SetPosition(unitPos + direction * step);
    if (UnitVisual* visual = _unit.Visual()) visual->Walk();
}

void MeleeAttackState::Update() {
    if (!PrepareFrame()) return;
    engine::Vec3 unitPos = _unit.transform().Position();
    engine::Vec3 targetPos = _target->transform().Position();
    float dx = std::fabs(targetPos.x - unitPos.x);
    float dy = std::fabs(targetPos.y - unitPos.y);
    if (!InRange(dx, dy))
        Walk(unitPos, targetPos, engine::Time::DeltaTime());
    else if (CooldownPassed())
        StartSwing();
    FaceTarget();
}

void MeleeAttackState::OnSwingHit() {
    BaseUnit* target = _target.Get();
    if (target) {
        target->GetHit(_unit.GetAttackPerHit());
        if (const engine::Template* effect = _meleeUnit.MeleeAttackEffect())
            PooledEffect::Spawn(*effect, target->GetCenterPos());
    }
    if (_firstHitOfSwing) {
        _firstHitOfSwing = false;
        GameSound::PlayHitMeleeSFX();
    }
}

}  // namespace Quillfen
