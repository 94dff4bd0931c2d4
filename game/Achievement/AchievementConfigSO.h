#pragma once

#include <vector>

#include "framework/ConfigSO/GoogleSheetConfigSO.h"
#include "game/Achievement/AchievementData.h"

namespace Quillfen {

class UnitConfigSO;

// The achievement rows in the order the list shows them. With the unit table set, a Unit row must
// name one of its units.
class AchievementConfigSO : public Oxbrace::GoogleSheetConfigSO<AchievementData> {
public:
    static constexpr const char* TSV_PATH = "config/achievements.tsv";

    AchievementConfigSO() { SetTsvCachePath(TSV_PATH); }

    void SetUnitConfigSO(const UnitConfigSO* unitConfigSO) { _unitConfigSO = unitConfigSO; }

    std::vector<AchievementData>& AchievementDatas() { return _datas; }
    const std::vector<AchievementData>& AchievementDatas() const { return _datas; }

protected:
    void PrepareRows(std::vector<AchievementData>& rows, const Oxbrace::SheetTable& table) override;

private:
    const UnitConfigSO* _unitConfigSO = nullptr;
};

}  // namespace Quillfen
