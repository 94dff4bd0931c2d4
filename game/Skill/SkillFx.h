#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/math/Vec.h"

namespace engine {
class Collider2D;
}

namespace Quillfen {

class BaseUnit;

// Small parts every skill effect uses.
struct SkillFx {
    // A pooled one-shot effect at the position; nothing without a template.
    static void SpawnEffect(const engine::Template* effect, engine::Vec3 position);
    // The unit a collider belongs to, or null.
    static BaseUnit* UnitOf(engine::Collider2D& collider);
    // The army kept as handles: a routine may outlive some of its units.
    static std::vector<engine::Ref<BaseUnit>> Handles(const std::vector<BaseUnit*>& units);
    // A shuffled copy of the army (one draw per unit).
    static std::vector<engine::Ref<BaseUnit>> Shuffled(const std::vector<BaseUnit*>& units);
    static bool IsAlive(const engine::Ref<BaseUnit>& unit);
};

}  // namespace Quillfen
