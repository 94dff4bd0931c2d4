#pragma once

#include <string>
#include <vector>

#include "framework/ConfigSO/GoogleSheetConfigSO.h"
#include "game/Offer/GachaData.h"

namespace Quillfen {

class UnitConfigSO;

// The gacha odds. A row's weight may be 0 (it is shown but never wins), but not negative, and at least
// one row must weigh more than 0. Unit ids must exist in the unit table, so the unit table must be set
// before the rows load.
class GachaConfigSO : public Oxbrace::GoogleSheetConfigSO<GachaData> {
public:
    static constexpr const char* TSV_PATH = "config/gacha.tsv";

    GachaConfigSO() { SetTsvCachePath(TSV_PATH); }

    void SetUnitConfigSO(const UnitConfigSO* unitConfigSO) { _unitConfigSO = unitConfigSO; }

    const std::vector<GachaData>& GachaDatas() const { return _datas; }

    // A row drawn by weight with the engine's generator: RowAt of a draw from 0 to TotalWeight(), both
    // included. Throws std::logic_error when no rows are loaded.
    const GachaData& DrawRow() const;
    // The first row whose running sum of weights, in table order, is above the draw. A draw at or past
    // the total lands on the last row that can win, never on a row of weight 0.
    const GachaData& RowAt(float draw) const;
    float TotalWeight() const;
    // A unit id of a row drawn by weight, picked evenly within the row.
    const std::string& DrawUnitId() const;

protected:
    void PrepareRows(std::vector<GachaData>& rows, const Oxbrace::SheetTable& table) override;

private:
    const UnitConfigSO* _unitConfigSO = nullptr;
};

}  // namespace Quillfen
