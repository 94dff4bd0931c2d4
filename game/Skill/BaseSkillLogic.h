#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Quillfen {

class BaseUnit;

// Base of the battle skills. The battle's skill phase activates every logic on the enemy army at once
// and then waits until each reports done; each skill clears IsDone when activated and sets it when its
// effect is over.
class BaseSkillLogic : public engine::Component {
public:
    bool IsDone() const { return _isDone; }
    void SetIsDone(bool isDone) { _isDone = isDone; }

    // The whole enemy army, dead units included.
    virtual void Activate(const std::vector<BaseUnit*>& enemyUnits);

private:
    bool _isDone = false;
};

}  // namespace Quillfen
