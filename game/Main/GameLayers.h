#pragma once

#include "engine/physics/PhysicsLayers.h"

namespace Quillfen {

// The game's physics layers and which of them meet. A side's shots touch only the other side's
// units; units never touch units, and the board's cells (picked by the pointer) and the frame's walls
// (found by rays) touch nothing.
struct GameLayers {
    static constexpr int PLAYER_UNIT = 8;
    static constexpr int ENEMY_UNIT = 9;
    static constexpr int PLAYER_SHOT = 10;
    static constexpr int ENEMY_SHOT = 11;
    static constexpr int SLOT = 12;
    static constexpr int UI_FRAME = 13;  // the walls the skills offer button bounces off

    // Names kept short: the game looks them up every shot.
    static constexpr const char* PLAYER_UNIT_NAME = "PlayerUnit";
    static constexpr const char* ENEMY_UNIT_NAME = "EnemyUnit";
    static constexpr const char* PLAYER_SHOT_NAME = "PlayerShot";
    static constexpr const char* ENEMY_SHOT_NAME = "EnemyShot";
    static constexpr const char* SLOT_NAME = "Slot";
    static constexpr const char* UI_FRAME_NAME = "UIFrame";

    // Names the layers and sets the collision matrix; the other layers keep their settings.
    static void Define();
    static int Mask(int layer) { return static_cast<int>(engine::PhysicsLayers::MaskOf(layer)); }
};

}  // namespace Quillfen
