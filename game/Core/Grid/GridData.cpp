/*
 * Turns layout text into a map from cell index to unit id and back, and compares two such maps.
 * Create splits the text twice, by blanks into rows and by commas into cells, and looks each id up
 * in the unit table before storing it. A refusal leaves as an empty optional, with the reason
 * written through `why` if the caller passed one.
 */
#include "game/Core/Grid/GridData.h"

#include <vector>

#include "game/Core/Unit/UnitConfigSO.h"

namespace Quillfen {

namespace {

// Returned views point into `text`, which must outlive them. One separator more is one field more:
// ",,K1,,V1" gives "", "", "K1", "", "V1", and an empty text gives a single empty field.
std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        fields.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    fields.push_back(text.substr(start));
    return fields;
}

std::optional<GridData> Refuse(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<GridData> GridData::CreateArmy(const UnitConfigSO& unitConfigSO, std::string_view gridString,
                                             std::string* why) {
    std::optional<GridData> grid = Create(unitConfigSO, gridString, why);
    // When Create has failed, its own reason is already in `why` and must stay.
    if (grid && grid->slotUnitDic.Empty()) {
        if (why) *why = "the layout holds no unit";
        return std::nullopt;
    }
    return grid;
}

std::optional<GridData> GridData::Create(const UnitConfigSO& unitConfigSO, std::string_view gridString,
                                         std::string* why) {
    GridData grid;
    std::vector<std::string_view> rows = SplitKeepingEmpty(gridString, ' ');
    // Two blanks in a row count as an extra empty row, so the text is refused.
    if (rows.size() != ROW_COUNT) {
        return Refuse(why, "a layout is 3 row texts separated by single blanks, this one has " +
                               std::to_string(rows.size()));
    }
    for (int r = 0; r < ROW_COUNT; ++r) {
        std::vector<std::string_view> cells = SplitKeepingEmpty(rows[static_cast<size_t>(r)], ',');
        if (cells.size() != COLUMN_COUNT) {
            return Refuse(why, "row text " + std::to_string(r + 1) + " has " + std::to_string(cells.size()) +
                                   " cells instead of 5");
        }
        for (int c = 0; c < COLUMN_COUNT; ++c) {
            std::string_view id = cells[static_cast<size_t>(c)];
            if (id.empty()) continue;
            if (!unitConfigSO.GetUnitData(id)) {
                return Refuse(why, "cell " + std::to_string(r * COLUMN_COUNT + c) + " names \"" +
                                       std::string(id) + "\", which is not in the unit table");
            }
            grid.slotUnitDic.Set(r * COLUMN_COUNT + c, std::string(id));
        }
    }
    return grid;
}

std::string GridData::StatScaleFault(const UnitConfigSO& unitConfigSO, float scale) const {
    // The map is public and may hold an id the table lacks; such an entry is skipped.
    for (const auto& [slot, id] : slotUnitDic)
        if (const UnitData* row = unitConfigSO.GetUnitData(id))
            if (std::string why = row->StatScaleFault(scale); !why.empty()) return why;
    return {};
}

std::string GridData::ToGridString() const {
    std::string text;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        // Slots 5 and 10 open a row and get a blank, the others a comma.
        if (slot > 0) text += slot % COLUMN_COUNT == 0 ? ' ' : ',';
        if (const std::string* id = slotUnitDic.Find(slot)) text += *id;
    }
    return text;
}

bool GridData::IsDifferent(const GridData* other) const {
    // With equal counts, finding our entries in the other map is enough; an extra entry over there
    // would otherwise go unnoticed.
    if (!other || other->slotUnitDic.Count() != slotUnitDic.Count()) return true;
    for (const auto& [slot, id] : slotUnitDic) {
        const std::string* theirs = other->slotUnitDic.Find(slot);
        if (!theirs || *theirs != id) return true;
    }
    return false;
}

}  // namespace Quillfen
