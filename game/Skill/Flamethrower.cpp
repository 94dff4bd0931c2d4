/*
 * Burns the enemy units in a box with one immediate physics query, using the collider for its
 * offset and size only.
 */
#include "game/Skill/Flamethrower.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Main/MainManager.h"
#include "game/Skill/SkillFx.h"

namespace Quillfen {

void Flamethrower::Damage(int power) {
    const engine::BoxCollider2D* area = _collider.Get();
    const MainManager& main = *MainManager::I();
    if (!area) return;
    // The offset is added unscaled: position (2, 1) with offset (0, 3) centres the box on (2, 4).
    const engine::Vec2 center = transform().Position().XY() + area->offset;
    const int count = engine::Physics2D::OverlapBoxNonAlloc(center, area->size, 0, _hitColliders,
                                                            static_cast<engine::LayerMask>(main.enemyUnitLM));
    for (int i = 0; i < count; ++i) {
        engine::Collider2D* hit = _hitColliders[static_cast<size_t>(i)];
        if (BaseUnit* unit = hit ? SkillFx::UnitOf(*hit) : nullptr) unit->GetHit(power);
        // The array outlives the call, so each used slot is emptied rather than keeping a pointer
        // to a collider that may be destroyed.
        _hitColliders[static_cast<size_t>(i)] = nullptr;
    }
}

}  // namespace Quillfen
