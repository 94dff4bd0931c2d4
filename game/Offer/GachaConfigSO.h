#pragma once

#include <string>
#include <vector>

#include "framework/ConfigSO/GoogleSheetConfigSO.h"
#include "game/Offer/GachaData.h"

namespace Quillfen {

class UnitConfigSO;

// The gacha odds. Every row needs a positive weight and unit ids that exist in the unit table, so the
// unit table must be set before the rows load.
class GachaConfigSO : public Oxbrace::GoogleSheetConfigSO<GachaData> {
public:
    static constexpr const char* TSV_PATH = "config/gacha.tsv";

    GachaConfigSO() { SetTsvCachePath(TSV_PATH); }

    void SetUnitConfigSO(const UnitConfigSO* unitConfigSO) { _unitConfigSO = unitConfigSO; }

    const std::vector<GachaData>& GachaDatas() const { return _datas; }

    // A row drawn by weight with the engine's generator. Throws std::logic_error when no rows are loaded.
    const GachaData& DrawRow() const;
    // A unit id of a row drawn by weight, picked evenly within the row.
    const std::string& DrawUnitId() const;

protected:
    void PrepareRows(std::vector<GachaData>& rows, const Oxbrace::SheetTable& table) override;

private:
    const UnitConfigSO* _unitConfigSO = nullptr;
};

}  // namespace Quillfen
