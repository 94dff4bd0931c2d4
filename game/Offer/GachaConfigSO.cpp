/*
 * Checks the gacha rows as they load, then draws from them by weight. PrepareRows turns each
 * comma-separated id text into a list and throws at the first bad row, and the draws rely on the
 * result: no negative weight, at least one positive weight and no empty id list. DrawUnitId goes
 * through DrawRow, which hands a random number to RowAt, and then picks one id within the row.
 */
#include "game/Offer/GachaConfigSO.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/core/Random.h"
#include "game/Core/Unit/UnitConfigSO.h"

namespace Quillfen {

namespace {

std::string Trim(const std::string& s) {
    size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

}  // namespace

void GachaConfigSO::PrepareRows(std::vector<GachaData>& rows, const Oxbrace::SheetTable& table) {
    if (!_unitConfigSO)
        throw std::logic_error("gacha table: the unit table must be set before the gacha rows load");
    bool anyCanWin = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        GachaData& row = rows[i];
        // A negative weight would take odds away from the rows before it.
        if (!std::isfinite(row.ratio) || row.ratio < 0)
            throw table.ErrorAt(i, "ratio", "the weight must be 0 or more");
        anyCanWin = anyCanWin || row.ratio > 0;
        row.unitIdList.clear();
        std::stringstream ids(row.unitIds);
        std::string id;
        // "a, b" gives the ids a and b, while "a,,b" throws for the empty id in the middle. A
        // wholly empty text yields no id at all, so the loop is skipped and the check after it
        // throws.
        while (std::getline(ids, id, ',')) {
            id = Trim(id);
            if (id.empty()) throw table.ErrorAt(i, "unitIds", "an empty unit id in \"" + row.unitIds + "\"");
            if (!_unitConfigSO->GetUnitData(id))
                throw table.ErrorAt(i, "unitIds", "\"" + id + "\" is not in the unit table");
            row.unitIdList.push_back(id);
        }
        if (row.unitIdList.empty()) throw table.ErrorAt(i, "unitIds", "the row names no unit");
    }
    if (!anyCanWin)
        throw table.ErrorAt(rows.size() - 1, "ratio", "every weight is 0, so no row could ever win");
}

float GachaConfigSO::TotalWeight() const {
    float total = 0;
    for (const GachaData& row : _datas) total += row.ratio;
    return total;
}

const GachaData& GachaConfigSO::DrawRow() const {
    if (_datas.empty()) throw std::logic_error("gacha table: no rows are loaded to draw from");
    return RowAt(engine::Random::Range(0.0f, TotalWeight()));
}

// Weights 2, 0 and 3 give running sums 2, 2 and 5. A draw of 1.9 takes the first row. A draw of 2
// takes the third, because the strict comparison passes over the row of weight 0. A draw of 5 is
// below no sum and falls through to the last row with a positive weight, again the third.
const GachaData& GachaConfigSO::RowAt(float draw) const {
    if (_datas.empty()) throw std::logic_error("gacha table: no rows are loaded to draw from");
    float runningSum = 0;
    const GachaData* lastThatCanWin = &_datas.back();
    for (const GachaData& row : _datas) {
        runningSum += row.ratio;
        if (draw < runningSum) return row;
        if (row.ratio > 0) lastThatCanWin = &row;
    }
    return *lastThatCanWin;
}

const std::string& GachaConfigSO::DrawUnitId() const {
    const GachaData& row = DrawRow();
    return row
        .unitIdList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(row.unitIdList.size())))];
}

}  // namespace Quillfen
