#pragma once

#include <string>

#include "game/Core/Grid/GridData.h"

namespace Quillfen {

// One campaign level: the enemy army and how strong it is.
struct LevelData {
    int id = 0;
    std::string enemyGridStr;  // the army as layout text
    float statScale = 1.0f;    // multiplies the enemies' hit points and attack
    bool isBoss = false;       // shown with a boss mark on the level bar
    GridData enemyGridData;    // made from enemyGridStr when the table loads; not a column

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("enemyGridStr", enemyGridStr);
        v("statScale", statScale);
        v("isBoss", isBoss);
    }
};

}  // namespace Quillfen
