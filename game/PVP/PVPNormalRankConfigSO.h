#pragma once

#include <vector>

#include "framework/ConfigSO/GoogleSheetConfigSO.h"
#include "game/PVP/NormalRankData.h"

namespace Quillfen {

class LevelConfigSO;

// The rank bands below the top players, each with the campaign levels its opponents come from. With
// the level table set, every band's levels are checked to be campaign levels when the table loads.
class PVPNormalRankConfigSO : public Oxbrace::GoogleSheetConfigSO<NormalRankData> {
public:
    static constexpr const char* TSV_PATH = "config/pvp_normal_ranks.tsv";

    PVPNormalRankConfigSO() { SetTsvCachePath(TSV_PATH); }

    void SetLevelConfigSO(const LevelConfigSO* levelConfigSO) { _levelConfigSO = levelConfigSO; }

    // A 0-based level index for an opponent at this rank: a level number drawn evenly from the first
    // band holding the rank, both ends included, minus one. 0 (the first level) when no band holds it.
    int GetRandomLevelDataIndex(int rank) const;

protected:
    void PrepareRows(std::vector<NormalRankData>& rows, const Oxbrace::SheetTable& table) override;

private:
    const LevelConfigSO* _levelConfigSO = nullptr;
};

}  // namespace Quillfen
