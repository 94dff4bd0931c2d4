/*
 * Helpers the skill logics share for spawning effects and for holding units across frames. Raw
 * unit pointers are turned into handles by Handles, optionally mixed by Shuffled, and tested with
 * IsAlive just before use.
 */
#include "game/Skill/SkillFx.h"

#include "engine/physics/Collider2D.h"
#include "framework/Extensions/ListExtensions.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Core/Unit/PooledEffect.h"

namespace Quillfen {

void SkillFx::SpawnEffect(const engine::Template* effect, engine::Vec3 position) {
    if (effect) PooledEffect::Spawn(*effect, position);
}

BaseUnit* SkillFx::UnitOf(engine::Collider2D& collider) {
    return collider.gameObject().GetComponentInParent<BaseUnit>();
}

std::vector<engine::Ref<BaseUnit>> SkillFx::Handles(const std::vector<BaseUnit*>& units) {
    std::vector<engine::Ref<BaseUnit>> handles;
    handles.reserve(units.size());
    for (BaseUnit* unit : units) handles.emplace_back(unit);
    return handles;
}

std::vector<engine::Ref<BaseUnit>> SkillFx::Shuffled(const std::vector<BaseUnit*>& units) {
    std::vector<engine::Ref<BaseUnit>> handles = Handles(units);
    Oxbrace::Shuffle(handles);
    return handles;
}

// The handle is tested first, so a destroyed unit counts as not alive and is never dereferenced.
bool SkillFx::IsAlive(const engine::Ref<BaseUnit>& unit) {
    return unit && !unit->IsDead();
}

}  // namespace Quillfen
