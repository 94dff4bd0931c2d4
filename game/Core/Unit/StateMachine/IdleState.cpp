#include "game/Core/Unit/StateMachine/IdleState.h"

#include "engine/core/Transform.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Core/Unit/UnitVisual.h"

namespace Quillfen {

void IdleState::Enter() {
    _unit.Hp.SetValue(_unit.MaxHp());
    _unit.SetDead(false);
    _unit.SetFreezing(false);
    _unit.transform().SetLocalPosition({});
    if (engine::Collider2D* collider = _unit.Colldier()) {
        collider->SetEnabled(true);
        // Back on its cell from wherever the battle left it: placed, not walked.
        collider->MarkTeleported();
    }
    if (UnitVisual* visual = _unit.Visual()) {
        visual->Idle(true);
        visual->Face(true);
        if (engine::GameObject* ice = visual->FreezeVFX()) ice->SetActive(false);
    }
}

}  // namespace Quillfen
