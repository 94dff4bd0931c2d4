/*
 * Validates the gacha rows at load and draws units from them by weight. PrepareRows turns each
 * row's id text into a list and throws on bad input, so the draws can rely on positive weights and
 * non-empty lists. DrawUnitId first lets DrawRow choose a row, then picks evenly inside it.
 */
#include "game/Offer/GachaConfigSO.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/core/Random.h"
#include "game/Core/Unit/UnitConfigSO.h"

namespace Quillfen {

namespace {

// Text of only spaces and tabs comes back empty, which PrepareRows reports as an empty id.
std::string Trim(const std::string& s) {
    size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

}  // namespace

void GachaConfigSO::PrepareRows(std::vector<GachaData>& rows, const Oxbrace::SheetTable& table) {
    if (!_unitConfigSO) throw std::logic_error("gacha table: the unit table must be set before the gacha rows load");
    for (size_t i = 0; i < rows.size(); ++i) {
        GachaData& row = rows[i];
        // A zero weight would never be drawn and a negative one would skew every other row's odds.
        if (!std::isfinite(row.ratio) || row.ratio <= 0)
            throw table.ErrorAt(i, "ratio", "the weight must be a positive number");
        row.unitIdList.clear();
        std::stringstream ids(row.unitIds);
        std::string id;
        // "a,,b" yields an empty id and is rejected, but a trailing comma as in "a," yields no
        // further piece and passes.
        while (std::getline(ids, id, ',')) {
            id = Trim(id);
            if (id.empty()) throw table.ErrorAt(i, "unitIds", "an empty unit id in \"" + row.unitIds + "\"");
            if (!_unitConfigSO->GetUnitData(id))
                throw table.ErrorAt(i, "unitIds", "\"" + id + "\" is not in the unit table");
            row.unitIdList.push_back(id);
        }
        if (row.unitIdList.empty()) throw table.ErrorAt(i, "unitIds", "the row names no unit");
    }
}

const GachaData& GachaConfigSO::DrawRow() const {
    if (_datas.empty()) throw std::logic_error("gacha table: no rows are loaded to draw from");
    double total = 0;
    for (const GachaData& row : _datas) total += row.ratio;
    // With weights 1 and 3 the total is 4; a draw of 0.5 gives 2, which is not below 1, so 1 is
    // taken off and the remaining 1 falls inside the second row's 3.
    double pick = static_cast<double>(engine::Random::Range(0.0f, 1.0f)) * total;
    for (const GachaData& row : _datas) {
        if (pick < row.ratio) return row;
        pick -= row.ratio;
    }
    return _datas.back();  // a draw of exactly 1 lands past the last edge
}

const std::string& GachaConfigSO::DrawUnitId() const {
    const GachaData& row = DrawRow();
    return row.unitIdList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(row.unitIdList.size())))];
}

}  // namespace Quillfen
