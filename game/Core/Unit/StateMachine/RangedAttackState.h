#pragma once

#include "game/Core/Unit/StateMachine/BaseAttackState.h"

namespace Quillfen {

class RangedUnit;

// Shoots from the cell at any distance: a projectile at every hit event, aimed at where the target
// is at that moment.
class RangedAttackState : public BaseAttackState {
public:
    explicit RangedAttackState(RangedUnit& unit);
    void Update() override;

protected:
    void OnSwingHit() override;

private:
    RangedUnit& _rangedUnit;
};

}  // namespace Quillfen
