#include "game/Skill/SkillConfigSO.h"

#include <string>

#include "engine/core/Templates.h"

namespace Quillfen {

const SkillData* SkillConfigSO::GetSkillData(int id) const {
    for (const SkillData& row : _datas)
        if (row.id == id) return &row;
    return nullptr;
}

SkillData* SkillConfigSO::GetSkillData(int id) {
    // Reuses the const lookup; casting const away is valid because this object itself is not const
    // here.
    return const_cast<SkillData*>(static_cast<const SkillConfigSO&>(*this).GetSkillData(id));
}

void SkillConfigSO::PrepareRows(std::vector<SkillData>& rows, const Oxbrace::SheetTable& table) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const SkillData& row = rows[i];
        if (row.displayName.empty()) throw table.ErrorAt(i, "displayName", "the skill has no name");
        if (row.skillLogicPfPath.empty())
            throw table.ErrorAt(i, "skillLogicPfPath", "the skill has no logic template");
        // A negative number would make a skill heal, pay the player for an upgrade or never unlock.
        const struct {
            const char* column;
            int value;
            int minimum;
        } numbers[] = {
            {"initialPower", row.initialPower, 1},
            {"completeDisplayLevel", row.completeDisplayLevel, 0},
            {"unlockAdsCount", row.unlockAdsCount, 0},
            {"level2UpgradeCoin", row.level2UpgradeCoin, 0},
            {"increaseUpgradeCoinPerLevel", row.increaseUpgradeCoinPerLevel, 0},
            {"increasePowerPerLevel", row.increasePowerPerLevel, 0},
        };
        for (const auto& number : numbers)
            if (number.value < number.minimum)
                throw table.ErrorAt(i, number.column,
                                    "must be at least " + std::to_string(number.minimum) + ", not " +
                                        std::to_string(number.value));
        // Found when the table loads, so a misnamed template stops the game with the cell to fix
        // rather than failing later, when the skill manager makes the logics from a player's save.
        if (!engine::Templates::Load(row.skillLogicPfPath))
            throw table.ErrorAt(i, "skillLogicPfPath",
                                "no skill logic template is registered at \"" + row.skillLogicPfPath + "\"");
        // Looked up again by path when the logic is made: a pointer into the registry could outlive
        // the template's registration.
        rows[i].skillLogicPf = nullptr;
    }
}

}  // namespace Quillfen
