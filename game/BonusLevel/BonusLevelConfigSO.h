#pragma once

#include <vector>

#include "framework/ConfigSO/GoogleSheetConfigSO.h"
#include "game/Core/BonusLevelData.h"

namespace Quillfen {

class UnitConfigSO;

// The bonus fights, played in turn and over again. Each row's army is checked against the unit table
// when the table loads, so the unit table must be set first.
class BonusLevelConfigSO : public Oxbrace::GoogleSheetConfigSO<BonusLevelData> {
public:
    static constexpr const char* TSV_PATH = "config/bonus_levels.tsv";

    BonusLevelConfigSO() { SetTsvCachePath(TSV_PATH); }

    void SetUnitConfigSO(const UnitConfigSO* unitConfigSO) { _unitConfigSO = unitConfigSO; }

    int BonusLevelCount() const { return static_cast<int>(_datas.size()); }
    // The row at index modulo the row count; a negative index counts back from the end. Throws
    // std::logic_error while the table holds no rows.
    const BonusLevelData& GetLevelBonusData(int index) const;

protected:
    void PrepareRows(std::vector<BonusLevelData>& rows, const Oxbrace::SheetTable& table) override;

private:
    const UnitConfigSO* _unitConfigSO = nullptr;
};

}  // namespace Quillfen
