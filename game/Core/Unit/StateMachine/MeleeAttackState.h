#pragma once

#include "engine/math/Vec.h"
#include "game/Core/Unit/StateMachine/BaseAttackState.h"

namespace Quillfen {

class MeleeUnit;

// Walks until the target stands within its attack window, then strikes it.
//
// The window: at most MaxAttackRangeY away in y, and between MinAttackRangeX and MaxAttackRangeX in
// x. A unit too close in x steps back to MinAttackRangeX on its own side of the target; when the two
// stand at the very same x, the player's unit takes the left side and the enemy the right, so two
// opponents that target each other part instead of pushing each other sideways for ever. A step
// never goes past the point where the window begins, however long the frame.
class MeleeAttackState : public BaseAttackState {
public:
    explicit MeleeAttackState(MeleeUnit& unit);
    void Update() override;

    // Tolerance of the window's edges, so a unit that stepped exactly onto an edge counts as there.
    static constexpr float RANGE_EPSILON = 1e-4f;

    // Within the window for these distances (absolute x and y differences).
    bool InRange(float dx, float dy) const;
    // Where the unit walks to reach the target's window.
    engine::Vec3 Destination(engine::Vec3 unitPos, engine::Vec3 targetPos) const;
    // Moves the unit one frame towards the destination, stopping where the window begins.
    void Walk(engine::Vec3 unitPos, engine::Vec3 targetPos, float deltaTime);

protected:
    void OnSwingHit() override;

private:
    MeleeUnit& _meleeUnit;
};

}  // namespace Quillfen
