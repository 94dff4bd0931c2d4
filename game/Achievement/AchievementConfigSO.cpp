/*
 * Checks the achievement rows as the table loads and throws at the first bad cell with its row
 * index and column. Rows that pass get the two fields that are no columns: the coin picture and a
 * starting status.
 */
#include "game/Achievement/AchievementConfigSO.h"

#include <string>

#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Reward/RewardData.h"

namespace Quillfen {

void AchievementConfigSO::PrepareRows(std::vector<AchievementData>& rows, const Oxbrace::SheetTable& table) {
    using EConditionType = AchievementData::EConditionType;
    for (size_t i = 0; i < rows.size(); ++i) {
        AchievementData& row = rows[i];
        if (row.reward < 0) throw table.ErrorAt(i, "reward", "the reward cannot be below 0 coins");
        if (row.type == EConditionType::Level && row.completeDisplayLevel < 1) {
            throw table.ErrorAt(i, "completeDisplayLevel", "a Level achievement needs a level of 1 or more");
        }
        if (row.type == EConditionType::Unit) {
            if (row.unitId.empty()) throw table.ErrorAt(i, "unitId", "a Unit achievement needs a unit id");
            // Without a unit table any non-empty id is accepted, so SetUnitConfigSO has to be
            // called before loading for this check to run.
            if (_unitConfigSO && !_unitConfigSO->GetUnitData(row.unitId)) {
                throw table.ErrorAt(i, "unitId", "the unit \"" + row.unitId + "\" is not in the unit table");
            }
        }
        row.coinIcon = RewardData::DefaultIcon(ERewardType::Coin);
        row.status = AchievementData::EStatus::Locked;
    }
}

}  // namespace Quillfen
