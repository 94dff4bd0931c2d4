#pragma once

namespace Quillfen {
class Grid;
}

namespace Quillfen {

// The battle field of scene "Game": the ground and the two boards of 3 x 5 cells, laid out for the
// portrait screen seen through a camera of orthographic size 8 at the origin. The player's board is
// below, the enemy's above; on both, row 0 is the front row, nearest the other army.
struct GameBoard {
    struct Boards {
        Quillfen::Grid* playerGrid = nullptr;
        Quillfen::Grid* enemyGrid = nullptr;
    };

    // The board fits the width of a tall phone with the battle camera zoomed in (size 7.4).
    static constexpr float COLUMN_STEP = 1.36f;  // world units between cell centres
    static constexpr float ROW_STEP = 1.3f;
    static constexpr float FRONT_ROW_Y = 1.6f;  // distance of each front row from the middle line
    // Where a unit's feet stand, below its cell's centre.
    static constexpr float FEET_Y = -0.42f;

    // Builds the ground and both boards in the scene being built.
    static Boards Build();
    // The world position of a cell's centre.
    static float CellX(int column);
    static float CellY(bool isPlayer, int row);
};

}  // namespace Quillfen
