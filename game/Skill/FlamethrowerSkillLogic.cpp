/*
 * Picks random enemy columns and burns them all at once. Activation hands unit handles to a
 * routine, which collects the occupied columns, moves one flame over each picked column, lets each
 * flame deal its damage half a second later and hides them again after another half second. Only
 * then is the skill done.
 */
#include "game/Skill/FlamethrowerSkillLogic.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/Extensions/ListExtensions.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Skill/SkillFx.h"

namespace Quillfen {

void FlamethrowerSkillLogic::Awake() {
    for (const engine::Ref<Flamethrower>& flame : _flamethrowers)
        if (flame) flame->gameObject().SetActive(false);
}

void FlamethrowerSkillLogic::Activate(const std::vector<BaseUnit*>& enemyUnits) {
    BaseSkillLogic::Activate(enemyUnits);
    if (_crActivate) StopCoroutine(_crActivate);
    _crActivate = StartCoroutine(CRActivate(SkillFx::Handles(enemyUnits)));
}

engine::Routine FlamethrowerSkillLogic::CRActivate(std::vector<engine::Ref<BaseUnit>> units) {
    co_await engine::WaitForSeconds(0.5f);
    // Columns in order of first appearance, each with the x of its first unit's cell; dead units count,
    // so a column of the dead can be picked and burns nothing.
    std::vector<int> columns;
    std::map<int, float> columnX;
    for (const engine::Ref<BaseUnit>& unit : units) {
        const Slot* slot = unit ? unit->Slot() : nullptr;
        // A unit without a slot has no column, and further units of a known column add nothing, so
        // each column can be picked once.
        if (!slot || columnX.contains(slot->ColumnIndex)) continue;
        columns.push_back(slot->ColumnIndex);
        columnX[slot->ColumnIndex] = slot->transform().Position().x;
    }
    Oxbrace::Shuffle(columns);
    // The smallest of the three bounds both index uses below: 5 columns and 3 flames give 3, while
    // 2 columns give 2 and no columns give 0.
    const size_t count = std::min({static_cast<size_t>(COLUMN_COUNT), columns.size(), _flamethrowers.size()});
    std::vector<engine::Ref<Flamethrower>> placed;
    for (size_t i = 0; i < count; ++i) {
        Flamethrower* flame = _flamethrowers[i].Get();
        if (!flame) continue;
        flame->gameObject().SetActive(true);
        // Only x follows the column; y and z stay as the flame already has them.
        engine::Vec3 at = flame->transform().Position();
        at.x = columnX[columns[i]];
        flame->transform().SetPosition(at);
        placed.emplace_back(flame);
    }
    co_await engine::WaitForSeconds(0.5f);
    // Read after the wait, so all flames use the row's power at the moment of the burn.
    const int power = Power();
    for (const engine::Ref<Flamethrower>& flame : placed)
        if (flame) flame->Damage(power);
    co_await engine::WaitForSeconds(0.5f);
    for (const engine::Ref<Flamethrower>& flame : placed)
        if (flame) flame->gameObject().SetActive(false);
    _crActivate = {};
    SetIsDone(true);
}

}  // namespace Quillfen
