#pragma once

#include <vector>

#include "framework/ConfigSO/GoogleSheetConfigSO.h"
#include "game/PVP/PVPRewardData.h"

namespace Quillfen {

class MapConfigSO;
class UnitConfigSO;

// The ladder's milestone rewards in the order the reward list shows them. With the unit and map tables
// set, Unit rows must name a unit (and take its icon) and Map rows a map.
class PVPRewardConfigSO : public Oxbrace::GoogleSheetConfigSO<PVPRewardData> {
public:
    static constexpr const char* TSV_PATH = "config/pvp_rewards.tsv";

    PVPRewardConfigSO() { SetTsvCachePath(TSV_PATH); }

    void SetUnitConfigSO(const UnitConfigSO* unitConfigSO) { _unitConfigSO = unitConfigSO; }
    void SetMapConfigSO(const MapConfigSO* mapConfigSO) { _mapConfigSO = mapConfigSO; }

    // The rows; their statuses are the run-time part the ladder keeps up to date.
    const std::vector<PVPRewardData>& Datas() const { return _datas; }
    std::vector<PVPRewardData>& Datas() { return _datas; }
    // The row with the id, or null.
    PVPRewardData* Find(int rewardId);

protected:
    void PrepareRows(std::vector<PVPRewardData>& rows, const Oxbrace::SheetTable& table) override;

private:
    const UnitConfigSO* _unitConfigSO = nullptr;
    const MapConfigSO* _mapConfigSO = nullptr;
};

}  // namespace Quillfen
