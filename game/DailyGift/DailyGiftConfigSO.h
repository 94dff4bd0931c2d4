#pragma once

#include <vector>

#include "framework/ConfigSO/GoogleSheetConfigSO.h"
#include "game/Reward/RewardData.h"

namespace Quillfen {

class UnitConfigSO;

// One gift per day, in claim order. With the unit table set, each Unit row must name one of its units
// and takes that unit's icon.
class DailyGiftConfigSO : public Oxbrace::GoogleSheetConfigSO<RewardData> {
public:
    static constexpr const char* TSV_PATH = "config/daily_gifts.tsv";

    DailyGiftConfigSO() { SetTsvCachePath(TSV_PATH); }

    void SetUnitConfigSO(const UnitConfigSO* unitConfigSO) { _unitConfigSO = unitConfigSO; }

    const std::vector<RewardData>& RewardDatas() const { return _datas; }
    int Count() const { return static_cast<int>(_datas.size()); }

protected:
    void PrepareRows(std::vector<RewardData>& rows, const Oxbrace::SheetTable& table) override;

private:
    const UnitConfigSO* _unitConfigSO = nullptr;
};

}  // namespace Quillfen
