/*
 * Finds campaign rows by index and, at load, turns each row's layout text into a checked layout.
 * The first bad row stops the load with an error that names its column.
 */
#include "game/Core/LevelConfigSO.h"

#include <stdexcept>
#include <string>

#include "game/Core/Unit/UnitConfigSO.h"

namespace Quillfen {

const LevelData* LevelConfigSO::GetLevelData(int level) const {
    if (level < 0 || level >= LevelCount()) return nullptr;
    return &_datas[static_cast<size_t>(level)];
}

void LevelConfigSO::PrepareRows(std::vector<LevelData>& rows, const Oxbrace::SheetTable& table) {
    if (!_unitConfigSO)
        throw std::logic_error("level table: the unit table must be set before the levels load");
    for (size_t i = 0; i < rows.size(); ++i) {
        LevelData& row = rows[i];
        // Written as a negated comparison so that NaN is refused along with zero and negatives.
        if (!(row.statScale > 0.0f)) throw table.ErrorAt(i, "statScale", "the stat scale must be above 0");
        std::string why;
        auto grid = GridData::CreateArmy(*_unitConfigSO, row.enemyGridStr, &why);
        if (!grid) throw table.ErrorAt(i, "enemyGridStr", why);
        // Needs the parsed layout, because the fault depends on the units in it.
        if (std::string fault = grid->StatScaleFault(*_unitConfigSO, row.statScale); !fault.empty())
            throw table.ErrorAt(i, "statScale", fault);
        row.enemyGridData = std::move(*grid);
    }
}

}  // namespace Quillfen
