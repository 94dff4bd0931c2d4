#pragma once

#include <string>

#include "game/Core/Grid/GridData.h"

namespace Quillfen {

// One bonus fight; the rows are played in turn, over and over.
struct BonusLevelData {
    int id = 0;
    std::string enemyGridStr;  // the army as layout text
    float statScale = 1.0f;    // multiplies the enemies' hit points and attack
    GridData enemyGridData;    // made from enemyGridStr when the table loads; not a column

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("enemyGridStr", enemyGridStr);
        v("statScale", statScale);
    }
};

}  // namespace Quillfen
