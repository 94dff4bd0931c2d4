/*
 * Turns a ladder rank into a campaign level index and checks the band table as it loads. The
 * checks keep each band's rank and level ranges 1-based and the right way round, which the draw
 * relies on.
 */
#include "game/PVP/PVPNormalRankConfigSO.h"

#include <string>

#include "engine/core/Random.h"
#include "game/Core/LevelConfigSO.h"

namespace Quillfen {

int PVPNormalRankConfigSO::GetRandomLevelDataIndex(int rank) const {
    for (const NormalRankData& band : _datas) {
        // rankTo is the smaller end: rankFrom 200 with rankTo 101 holds rank 150. Levels 11 to 20
        // then draw 11..20 and return index 10..19.
        if (band.rankTo <= rank && rank <= band.rankFrom)
            return engine::Random::Range(band.levelDataFrom, band.levelDataTo + 1) - 1;
    }
    return 0;
}

void PVPNormalRankConfigSO::PrepareRows(std::vector<NormalRankData>& rows, const Oxbrace::SheetTable& table) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const NormalRankData& band = rows[i];
        if (band.rankTo < 1) throw table.ErrorAt(i, "rankTo", "ranks start at 1");
        if (band.rankTo > band.rankFrom)
            throw table.ErrorAt(i, "rankTo", "the band's smallest rank is above its largest (rankFrom)");
        if (band.levelDataFrom < 1) throw table.ErrorAt(i, "levelDataFrom", "level numbers start at 1");
        if (band.levelDataFrom > band.levelDataTo)
            throw table.ErrorAt(i, "levelDataTo",
                                "the band's last level is before its first (levelDataFrom)");
        // Runs only if the level table was set before loading. A last level equal to the count
        // passes.
        if (_levelConfigSO && band.levelDataTo > _levelConfigSO->LevelCount()) {
            throw table.ErrorAt(i, "levelDataTo",
                                "level " + std::to_string(band.levelDataTo) + " is past the campaign's " +
                                    std::to_string(_levelConfigSO->LevelCount()) + " levels");
        }
    }
}

}  // namespace Quillfen
