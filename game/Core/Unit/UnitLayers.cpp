/*
 * Scans a mask from bit 0 upwards and returns the first set layer that has a name. With bits 2 and
 * 3 set and layer 2 unnamed, it returns 3.
 */
#include "game/Core/Unit/UnitLayers.h"

#include "engine/physics/PhysicsLayers.h"

namespace Quillfen {

int FirstNamedLayer(int mask) {
    auto bits = static_cast<engine::LayerMask>(mask);
    for (int layer = 0; layer < engine::PhysicsLayers::LAYER_COUNT; ++layer) {
        if ((bits & engine::PhysicsLayers::MaskOf(layer)) == 0) continue;
        if (!engine::PhysicsLayers::LayerToName(layer).empty()) return layer;
    }
    return engine::PhysicsLayers::DEFAULT_LAYER;
}

}  // namespace Quillfen
