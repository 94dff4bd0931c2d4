#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/SerializableDictionary.h"

namespace Quillfen {

class UnitConfigSO;

// A board layout: cell index (row * 5 + column, 0 to 14) to unit id; a cell without an entry is empty.
//
// Tables write a layout as text: three row texts separated by single blanks, each five cell texts
// separated by commas; an empty cell text is an empty cell, any other names a unit row. Units in cells
// 12 and 14 only: ",,,, ,,,, ,,K1,,V1".
class GridData {
public:
    static constexpr int ROW_COUNT = 3;
    static constexpr int COLUMN_COUNT = 5;
    static constexpr int SLOT_COUNT = ROW_COUNT * COLUMN_COUNT;

    engine::SerializableDictionary<int, std::string> slotUnitDic;

    template <class V>
    void Fields(V& v) {
        v("slotUnitDic", slotUnitDic);
    }

    // The layout of a layout text, or nothing when the text has other than three rows of five cells or a
    // cell names no row of the unit table; `why` then says which.
    static std::optional<GridData> Create(const UnitConfigSO& unitConfigSO, std::string_view gridString,
                                          std::string* why = nullptr);

    // Create for an enemy army of a table row: a layout without any unit is refused too, since a side
    // that has no unit never loses one and its battle would never end.
    static std::optional<GridData> CreateArmy(const UnitConfigSO& unitConfigSO, std::string_view gridString,
                                              std::string* why);

    // Why `scale` cannot scale the stats of this army's units (UnitData::StatScaleFault of the first
    // that it cannot); empty when it can.
    std::string StatScaleFault(const UnitConfigSO& unitConfigSO, float scale) const;

    // The layout text of this layout; the inverse of Create.
    std::string ToGridString() const;

    // True when other is null or the two maps differ in any entry; the order of entries does not count.
    bool IsDifferent(const GridData* other) const;
    bool IsDifferent(const GridData& other) const { return IsDifferent(&other); }
};

}  // namespace Quillfen
