/*
 * Shared start of every skill: the done flag is cleared before an override's routine runs.
 */
#include "game/Skill/BaseSkillLogic.h"

#include "game/Skill/SkillData.h"

namespace Quillfen {

void BaseSkillLogic::Activate(const std::vector<BaseUnit*>&) {
    _isDone = false;
}

int BaseSkillLogic::Power() const {
    return _skillData ? _skillData->power : 0;
}

}  // namespace Quillfen
