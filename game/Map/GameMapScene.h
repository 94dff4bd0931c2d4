#pragma once

namespace Quillfen {

// The battlefield behind the boards in scene "Game" (GameMap::Build): the selected map's picture, the
// ladder's arena, and where each battlefield puts the two boards.
struct GameMapScene {
    static constexpr const char* ARENA_LOOK = "looks/Maps/arena.json";
    // Drawn over the plain ground and under the boards' tiles.
    static constexpr int SORTING_ORDER = -8;
    // The arena's boards stand a little further apart, leaving room for its centre ring.
    static constexpr float PVP_BOARD_SHIFT = 0.2f;
};

}  // namespace Quillfen
