#pragma once

#include <vector>

#include "framework/ConfigSO/GoogleSheetConfigSO.h"
#include "game/PVP/PVPTopRankData.h"

namespace Quillfen {

class UnitConfigSO;

// The named top players in table order. Each army is checked against the unit table when the table
// loads, so the unit table must be set first. After a win four of them gain points, so the table needs
// at least four rows.
class PVPTopRankConfigSO : public Oxbrace::GoogleSheetConfigSO<PVPTopRankData> {
public:
    static constexpr const char* TSV_PATH = "config/pvp_top_ranks.tsv";
    static constexpr int MIN_ROWS = 4;

    PVPTopRankConfigSO() { SetTsvCachePath(TSV_PATH); }

    void SetUnitConfigSO(const UnitConfigSO* unitConfigSO) { _unitConfigSO = unitConfigSO; }

    // The rows; their points and ranks are the run-time part the ladder keeps up to date.
    const std::vector<PVPTopRankData>& Datas() const { return _datas; }
    std::vector<PVPTopRankData>& Datas() { return _datas; }
    int Count() const { return static_cast<int>(_datas.size()); }

protected:
    void PrepareRows(std::vector<PVPTopRankData>& rows, const Oxbrace::SheetTable& table) override;

private:
    const UnitConfigSO* _unitConfigSO = nullptr;
};

}  // namespace Quillfen
