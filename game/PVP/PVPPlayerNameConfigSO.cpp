/*
 * Draws opponent names evenly from the table and refuses a table holding a blank name at load, so
 * that no opponent is shown without one.
 */
#include "game/PVP/PVPPlayerNameConfigSO.h"

#include "framework/Extensions/ListExtensions.h"

namespace Quillfen {

std::string PVPPlayerNameConfigSO::GetRandomName() const {
    return Oxbrace::RandomItem(_datas).playerName;
}

void PVPPlayerNameConfigSO::PrepareRows(std::vector<PVPPlayerNameData>& rows,
                                        const Oxbrace::SheetTable& table) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].playerName.empty()) throw table.ErrorAt(i, "playerName", "the name is empty");
}

}  // namespace Quillfen
