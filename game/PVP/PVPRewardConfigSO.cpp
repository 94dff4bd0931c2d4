/*
 * Checks the milestone rows as they load and fills in what is not a column, the icon and the
 * status. Each type is checked only for the column it uses, and ids are looked up only in tables
 * that were set beforehand.
 */
#include "game/PVP/PVPRewardConfigSO.h"

#include <string>

#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Map/MapConfigSO.h"

namespace Quillfen {

// With duplicate ids the first row wins. The pointer leads into the table's own rows, so it must
// not be kept across a reload.
PVPRewardData* PVPRewardConfigSO::Find(int rewardId) {
    for (PVPRewardData& row : _datas)
        if (row.id == rewardId) return &row;
    return nullptr;
}

void PVPRewardConfigSO::PrepareRows(std::vector<PVPRewardData>& rows, const Oxbrace::SheetTable& table) {
    for (size_t i = 0; i < rows.size(); ++i) {
        PVPRewardData& row = rows[i];
        if (row.point < 0) throw table.ErrorAt(i, "point", "the points needed must not be negative");
        row.icon = RewardData::DefaultIcon(row.type);
        row.status = PVPRewardData::EStatus::Locked;
        switch (row.type) {
            case ERewardType::Coin:
                if (row.quantity <= 0)
                    throw table.ErrorAt(i, "quantity", "a Coin reward needs a quantity above 0");
                break;
            case ERewardType::Unit: {
                if (row.unitId.empty()) throw table.ErrorAt(i, "unitId", "a Unit reward needs a unit id");
                // Without a unit table the id goes unchecked and the row keeps the default icon
                // given above.
                if (!_unitConfigSO) break;
                const UnitData* unit = _unitConfigSO->GetUnitData(row.unitId);
                if (!unit)
                    throw table.ErrorAt(i, "unitId",
                                        "the unit \"" + row.unitId + "\" is not in the unit table");
                row.icon = unit->icon();
                break;
            }
            case ERewardType::Map:
                if (row.mapId <= 0) throw table.ErrorAt(i, "mapId", "a Map reward needs a map id above 0");
                if (_mapConfigSO && !_mapConfigSO->GetMapData(row.mapId))
                    throw table.ErrorAt(i, "mapId",
                                        "map " + std::to_string(row.mapId) + " is not in the map table");
                break;
        }
    }
}

}  // namespace Quillfen
