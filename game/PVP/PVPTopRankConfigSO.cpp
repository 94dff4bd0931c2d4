/*
 * Parses each top player's army text once, at load, and sets the run-time points and rank to their
 * starting values. A bad row stops the load with its row and column named.
 */
#include "game/PVP/PVPTopRankConfigSO.h"

#include <stdexcept>
#include <string>

#include "game/Core/Unit/UnitConfigSO.h"

namespace Quillfen {

void PVPTopRankConfigSO::PrepareRows(std::vector<PVPTopRankData>& rows, const Oxbrace::SheetTable& table) {
    if (!_unitConfigSO)
        throw std::logic_error("top player table: the unit table must be set before the top players load");
    if (static_cast<int>(rows.size()) < MIN_ROWS) {
        throw table.ErrorAt(rows.size() - 1, "id",
                            "the table needs at least " + std::to_string(MIN_ROWS) + " top players, it has " +
                                std::to_string(rows.size()));
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        PVPTopRankData& row = rows[i];
        if (row.playerName.empty()) throw table.ErrorAt(i, "playerName", "the top player has no name");
        if (row.initialPoint < 0)
            throw table.ErrorAt(i, "initialPoint", "the initial points must not be negative");
        std::string why;
        // A refused layout gives no grid, and the reason left in why becomes the error's text.
        auto grid = GridData::CreateArmy(*_unitConfigSO, row.gridStr, &why);
        if (!grid) throw table.ErrorAt(i, "gridStr", why);
        row.gridData = std::move(*grid);
        row.point = row.initialPoint;
        // 0 means not placed yet, since places count from 1.
        row.rank = 0;
    }
}

}  // namespace Quillfen
