#pragma once

#include <string>

#include "game/Core/Grid/GridData.h"

namespace Quillfen {

// One named top player of the ladder; also the row that stands for the player on the ladder view.
struct PVPTopRankData {
    int id = 0;              // key of the player's saved points
    std::string playerName;  // shown on the ladder and as the opponent's name
    std::string gridStr;     // the army as layout text
    int initialPoint = 0;    // points given when the ladder is seeded
    GridData gridData;       // made from gridStr when the table loads; not a column
    int point = 0;           // current points; not a column
    int rank = 0;            // current place, from 1; not a column

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("playerName", playerName);
        v("gridStr", gridStr);
        v("initialPoint", initialPoint);
    }
};

}  // namespace Quillfen
