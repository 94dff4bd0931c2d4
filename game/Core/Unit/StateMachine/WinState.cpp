/*
 * Starts the looping victory animation on entry; a unit without a visual does nothing.
 */
#include "game/Core/Unit/StateMachine/WinState.h"

#include "game/Core/Unit/BaseUnit.h"
#include "game/Core/Unit/UnitVisual.h"

namespace Quillfen {

void WinState::Enter() {
    if (UnitVisual* visual = _unit.Visual()) visual->Victory();
}

}  // namespace Quillfen
