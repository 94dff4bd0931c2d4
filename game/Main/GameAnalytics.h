#pragma once

#include "engine/core/Routine.h"
#include "framework/Singleton/SingletonMono.h"

namespace Quillfen {

// The game's analytics facade. This build has no analytics service yet: start-up waits on nothing
// and the login is only noted in the console.
class GameAnalytics : public Oxbrace::SingletonMono<GameAnalytics> {
public:
    engine::Routine Init();
    void AnalyticUserLoginTime();
};

}  // namespace Quillfen
