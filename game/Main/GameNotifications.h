#pragma once

#include "framework/Singleton/SingletonMono.h"

namespace Quillfen {

// The game's notification schedule. This build schedules nothing yet.
class GameNotifications : public Oxbrace::SingletonMono<GameNotifications> {
public:
    void Init() {}
};

}  // namespace Quillfen
