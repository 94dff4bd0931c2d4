/*
 * Builds the starting board once, on the first call, and returns that same constant object
 * afterwards.
 */
#include "game/Main/Define.h"

namespace Quillfen {

const GridData& Define::INIT_PLAYER_GRID_DATA() {
    static const GridData initial = [] {
        GridData grid;
        grid.slotUnitDic.Set(12, "K1");
        grid.slotUnitDic.Set(14, "V1");
        return grid;
    }();
    return initial;
}

}  // namespace Quillfen
