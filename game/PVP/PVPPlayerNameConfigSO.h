#pragma once

#include <string>
#include <vector>

#include "framework/ConfigSO/GoogleSheetConfigSO.h"
#include "game/PVP/PVPPlayerNameData.h"

namespace Quillfen {

// Names for the opponents whose armies are campaign levels'.
class PVPPlayerNameConfigSO : public Oxbrace::GoogleSheetConfigSO<PVPPlayerNameData> {
public:
    static constexpr const char* TSV_PATH = "config/pvp_player_names.tsv";

    PVPPlayerNameConfigSO() { SetTsvCachePath(TSV_PATH); }

    // One row's name, drawn evenly. Throws std::out_of_range while the table has no rows.
    std::string GetRandomName() const;

protected:
    void PrepareRows(std::vector<PVPPlayerNameData>& rows, const Oxbrace::SheetTable& table) override;
};

}  // namespace Quillfen
