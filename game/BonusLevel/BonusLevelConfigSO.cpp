/*
 * Checks the bonus fight rows as the table loads and hands them out by a repeating index. A row
 * that fails a check throws with its position and column.
 */
#include "game/BonusLevel/BonusLevelConfigSO.h"

#include <stdexcept>
#include <string>

#include "game/Core/Unit/UnitConfigSO.h"

namespace Quillfen {

const BonusLevelData& BonusLevelConfigSO::GetLevelBonusData(int index) const {
    if (_datas.empty())
        throw std::logic_error("bonus level table (" + TsvCachePath() + "): no rows are loaded");
    int count = BonusLevelCount();
    // C++ % keeps the sign of the dividend, hence the second step: with 5 rows, 7 gives 2, and -1
    // gives -1, then 4.
    int wrapped = ((index % count) + count) % count;
    return _datas[static_cast<size_t>(wrapped)];
}

void BonusLevelConfigSO::PrepareRows(std::vector<BonusLevelData>& rows, const Oxbrace::SheetTable& table) {
    if (!_unitConfigSO)
        throw std::logic_error("bonus level table: the unit table must be set before the bonus levels load");
    for (size_t i = 0; i < rows.size(); ++i) {
        BonusLevelData& row = rows[i];
        // Written as a negated comparison so that NaN is refused too.
        if (!(row.statScale > 0.0f)) throw table.ErrorAt(i, "statScale", "the stat scale must be above 0");
        std::string why;  // an army is never empty: the coins per destroyed enemy divide by its size
        auto grid = GridData::CreateArmy(*_unitConfigSO, row.enemyGridStr, &why);
        if (!grid) throw table.ErrorAt(i, "enemyGridStr", why);
        if (std::string fault = grid->StatScaleFault(*_unitConfigSO, row.statScale); !fault.empty())
            throw table.ErrorAt(i, "statScale", fault);
        row.enemyGridData = std::move(*grid);
    }
}

}  // namespace Quillfen
