#pragma once

#include "game/Core/LevelConfigSO.h"
#include "game/Core/Unit/UnitConfigSO.h"

namespace app {

// The configuration tables the editor would hold as assets, loaded once from assets/config.
struct GameAssets {
    Quillfen::UnitConfigSO units;
    Quillfen::LevelConfigSO levels;

    // Throws the table's error (file, row, column, fault) when a table does not load.
    static GameAssets& Load();
    static GameAssets& Get();
};

}  // namespace app
