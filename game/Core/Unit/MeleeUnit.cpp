/*
 * Supplies a new MeleeAttackState, bound to this unit, for each state machine.
 */
#include "game/Core/Unit/MeleeUnit.h"

#include "game/Core/Unit/StateMachine/MeleeAttackState.h"

namespace Quillfen {

std::unique_ptr<BaseAttackState> MeleeUnit::GetAttackState() {
    return std::make_unique<MeleeAttackState>(*this);
}

}  // namespace Quillfen
