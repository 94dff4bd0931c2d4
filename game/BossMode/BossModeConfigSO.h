#pragma once

#include <string>
#include <vector>

#include "framework/ConfigSO/GoogleSheetConfigSO.h"
#include "game/Core/BossModeData.h"

namespace Quillfen {

class UnitConfigSO;

// The boss fights in the order the boss screen lists them. Each row's boss, chest unit and army are
// checked against the unit table when the table loads, so the unit table must be set first.
class BossModeConfigSO : public Oxbrace::GoogleSheetConfigSO<BossModeData> {
public:
    static constexpr const char* TSV_PATH = "config/bosses.tsv";

    BossModeConfigSO() { SetTsvCachePath(TSV_PATH); }

    void SetUnitConfigSO(const UnitConfigSO* unitConfigSO) { _unitConfigSO = unitConfigSO; }

    // The rows in order. The statuses are the run-time part the boss record keeps up to date.
    const std::vector<BossModeData>& BossModeDatas() const { return _datas; }
    std::vector<BossModeData>& BossModeDatas() { return _datas; }

    // The first row with the id. Throws std::out_of_range naming the id when no row has it.
    const BossModeData& GetBossModeData(const std::string& bossId) const;
    BossModeData& GetBossModeData(const std::string& bossId);

protected:
    void PrepareRows(std::vector<BossModeData>& rows, const Oxbrace::SheetTable& table) override;

private:
    const UnitConfigSO* _unitConfigSO = nullptr;
};

}  // namespace Quillfen
