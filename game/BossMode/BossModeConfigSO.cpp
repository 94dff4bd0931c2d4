/*
 * Checks the boss table against the unit table while it loads, turns each row's grid text into an
 * army and finds rows by boss id. The first bad cell throws, so the rows after it are not looked
 * at.
 */
#include "game/BossMode/BossModeConfigSO.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "game/Core/Unit/UnitConfigSO.h"

namespace Quillfen {

const BossModeData& BossModeConfigSO::GetBossModeData(const std::string& bossId) const {
    for (const BossModeData& row : _datas)
        if (row.bossId == bossId) return row;
    throw std::out_of_range("boss table: no boss row has the id \"" + bossId + "\" (" +
                            std::to_string(_datas.size()) + " rows)");
}

BossModeData& BossModeConfigSO::GetBossModeData(const std::string& bossId) {
    // Reuses the const search. Casting const away is allowed because this overload only runs on a
    // table that is not const.
    return const_cast<BossModeData&>(static_cast<const BossModeConfigSO&>(*this).GetBossModeData(bossId));
}

void BossModeConfigSO::PrepareRows(std::vector<BossModeData>& rows, const Oxbrace::SheetTable& table) {
    if (!_unitConfigSO)
        throw std::logic_error("boss table: the unit table must be set before the bosses load");
    // The record keeps bosses by id: two rows with one id would share one cleared mark and one chest.
    std::unordered_map<std::string, size_t> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        BossModeData& row = rows[i];
        if (row.bossId.empty()) throw table.ErrorAt(i, "bossId", "the row has no boss id");
        // A boss is itself a unit, so its id must exist in the unit table just like that of the
        // reward unit.
        if (!_unitConfigSO->GetUnitData(row.bossId))
            throw table.ErrorAt(i, "bossId", "\"" + row.bossId + "\" is not in the unit table");
        // For an id already present, emplace changes nothing and returns the earlier entry. If
        // rows 0 and 3 share an id, the error is raised at 3 and names the sheet line of row 0.
        auto [found, added] = seen.emplace(row.bossId, i);
        if (!added) {
            throw table.ErrorAt(i, "bossId",
                                "the boss id \"" + row.bossId + "\" is already used in row " +
                                    std::to_string(table.rows[found->second].line));
        }
        if (row.coinReward < 0) throw table.ErrorAt(i, "coinReward", "the coin reward must not be negative");
        if (row.unitIdReward.empty()) throw table.ErrorAt(i, "unitIdReward", "the row has no reward unit");
        if (!_unitConfigSO->GetUnitData(row.unitIdReward))
            throw table.ErrorAt(i, "unitIdReward", "\"" + row.unitIdReward + "\" is not in the unit table");
        std::string why;
        auto grid = GridData::CreateArmy(*_unitConfigSO, row.enemyGridStr, &why);
        if (!grid) throw table.ErrorAt(i, "enemyGridStr", why);
        row.enemyGridData = std::move(*grid);
        // Only a starting value: BossModeManager::CheckBossModeDataStatus sets the real status
        // from the saved lists.
        row.status = BossModeData::EStatus::NotCleared;
    }
}

}  // namespace Quillfen
