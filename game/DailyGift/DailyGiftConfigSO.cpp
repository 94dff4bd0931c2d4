/*
 * Checks the rows of the gift table and gives each one its icon, stopping with an error at the
 * first bad row.
 */
#include "game/DailyGift/DailyGiftConfigSO.h"

#include <string>

#include "game/Core/Unit/UnitConfigSO.h"

namespace Quillfen {

void DailyGiftConfigSO::PrepareRows(std::vector<RewardData>& rows, const Oxbrace::SheetTable& table) {
    for (size_t i = 0; i < rows.size(); ++i) {
        RewardData& row = rows[i];
        // Set for every type first; only a Unit row found in the unit table replaces it below.
        row.icon = RewardData::DefaultIcon(row.type);
        switch (row.type) {
            case ERewardType::Coin:
                if (row.quantity <= 0)
                    throw table.ErrorAt(i, "quantity", "a Coin gift needs a quantity above 0");
                break;
            case ERewardType::Unit: {
                if (row.unitId.empty()) throw table.ErrorAt(i, "unitId", "a Unit gift needs a unit id");
                // Without the unit table the id only has to be non-empty and the default icon
                // stays. Setting the table later does not recheck rows already prepared.
                if (!_unitConfigSO) break;
                const UnitData* unit = _unitConfigSO->GetUnitData(row.unitId);
                if (!unit)
                    throw table.ErrorAt(i, "unitId",
                                        "the unit \"" + row.unitId + "\" is not in the unit table");
                row.icon = unit->icon();
                break;
            }
            case ERewardType::Map:
                if (row.mapId <= 0) throw table.ErrorAt(i, "mapId", "a Map gift needs a map id above 0");
                break;
        }
    }
}

}  // namespace Quillfen
