#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Quillfen {

class BaseUnit;
struct SkillData;

// Base of the battle skills. The battle's skill phase activates every logic on the enemy army at once
// and then waits until each reports done; each skill clears IsDone when activated and sets it when its
// effect is over.
class BaseSkillLogic : public engine::Component {
public:
    // The row the logic belongs to; the skill manager keeps its power up to date.
    void Init(const SkillData& skillData) { _skillData = &skillData; }
    const SkillData* GetSkillData() const { return _skillData; }

    bool IsDone() const { return _isDone; }
    void SetIsDone(bool isDone) { _isDone = isDone; }

    // The whole enemy army, dead units included.
    virtual void Activate(const std::vector<BaseUnit*>& enemyUnits);

protected:
    // The current power of the row; 0 before Init.
    int Power() const;

    const SkillData* _skillData = nullptr;

private:
    bool _isDone = false;
};

}  // namespace Quillfen
