#include "game/Skill/BaseSkillLogic.h"

namespace Quillfen {

void BaseSkillLogic::Activate(const std::vector<BaseUnit*>&) { _isDone = false; }

}  // namespace Quillfen
