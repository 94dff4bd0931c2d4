/*
 * Marks the unit dead, turns its collider off and starts the visual's death; IdleState::Enter
 * later undoes the first two.
 */
#include "game/Core/Unit/StateMachine/DieState.h"

#include "game/Core/Unit/BaseUnit.h"
#include "game/Core/Unit/UnitVisual.h"

namespace Quillfen {

void DieState::Enter() {
    _unit.SetDead(true);
    if (engine::Collider2D* collider = _unit.Colldier()) collider->SetEnabled(false);
    if (UnitVisual* visual = _unit.Visual()) visual->Die();
}

}  // namespace Quillfen
