#include "game/Main/GameAnalytics.h"

#include "engine/core/Debug.h"

namespace Quillfen {

engine::Routine GameAnalytics::Init() { co_return; }

void GameAnalytics::AnalyticUserLoginTime() { engine::Debug::Log("GameAnalytics: login"); }

}  // namespace Quillfen
