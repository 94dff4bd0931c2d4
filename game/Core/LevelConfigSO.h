#pragma once

#include <vector>

#include "framework/ConfigSO/GoogleSheetConfigSO.h"
#include "game/Core/LevelData.h"

namespace Quillfen {

class UnitConfigSO;

// The campaign: row i is the 0-based level i. Each row's layout is checked against the unit table and
// made into its GridData when the table loads, so the unit table must be set first.
class LevelConfigSO : public Oxbrace::GoogleSheetConfigSO<LevelData> {
public:
    static constexpr const char* TSV_PATH = "config/levels.tsv";

    LevelConfigSO() { SetTsvCachePath(TSV_PATH); }

    void SetUnitConfigSO(const UnitConfigSO* unitConfigSO) { _unitConfigSO = unitConfigSO; }

    int LevelCount() const { return static_cast<int>(_datas.size()); }
    // The row of the 0-based level, or null outside 0 to LevelCount - 1.
    const LevelData* GetLevelData(int level) const;

protected:
    void PrepareRows(std::vector<LevelData>& rows, const Oxbrace::SheetTable& table) override;

private:
    const UnitConfigSO* _unitConfigSO = nullptr;
};

}  // namespace Quillfen
