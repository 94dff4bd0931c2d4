/*
 * Names six layers and then fills in their pairs of the collision matrix. A loop over the full
 * layer range switches pairs off broadly, leaving each side's shots paired with the opposing
 * units, and the calls after it settle the unit pairs and confirm the two shot pairs.
 */
#include "game/Main/GameLayers.h"

namespace Quillfen {

void GameLayers::Define() {
    using engine::PhysicsLayers;
    PhysicsLayers::Define(PLAYER_UNIT, PLAYER_UNIT_NAME);
    PhysicsLayers::Define(ENEMY_UNIT, ENEMY_UNIT_NAME);
    PhysicsLayers::Define(PLAYER_SHOT, PLAYER_SHOT_NAME);
    PhysicsLayers::Define(ENEMY_SHOT, ENEMY_SHOT_NAME);
    PhysicsLayers::Define(SLOT, SLOT_NAME);
    PhysicsLayers::Define(UI_FRAME, UI_FRAME_NAME);

    for (int layer = 0; layer < PhysicsLayers::LAYER_COUNT; ++layer) {
        // The third argument means ignore: at layer 9 (ENEMY_UNIT) it is false and the pair stays
        // on, at layer 8 it is true.
        PhysicsLayers::IgnoreLayerCollision(PLAYER_SHOT, layer, layer != ENEMY_UNIT);
        PhysicsLayers::IgnoreLayerCollision(ENEMY_SHOT, layer, layer != PLAYER_UNIT);
        PhysicsLayers::IgnoreLayerCollision(SLOT, layer, true);
        PhysicsLayers::IgnoreLayerCollision(UI_FRAME, layer, true);
    }
    for (int a : {PLAYER_UNIT, ENEMY_UNIT})
        for (int b : {PLAYER_UNIT, ENEMY_UNIT}) PhysicsLayers::IgnoreLayerCollision(a, b, true);
    // Each shot layer's line was set by the loop: the pair with its own target side was left on.
    PhysicsLayers::IgnoreLayerCollision(PLAYER_SHOT, ENEMY_UNIT, false);
    PhysicsLayers::IgnoreLayerCollision(ENEMY_SHOT, PLAYER_UNIT, false);
}

}  // namespace Quillfen
