#pragma once

#include <map>

#include "engine/core/StaticEvent.h"
#include "game/RedDot/ERedDotType.h"

namespace Quillfen {

// One on/off badge per feature. Nothing here is saved: each owner works its badge out again after
// loading and after every change, so a broken save can never leave a badge stuck on.
class RedDotManager {
public:
    static inline engine::StaticEvent<ERedDotType, bool> OnRedDotStatusChanged;

    // Raises the event only when the stored value changes.
    static void SetRedDotStatus(ERedDotType type, bool status);
    // Off for a type no owner has set yet.
    static bool GetRedDotStatus(ERedDotType type);
    // Every badge off, without raising anything; for tests.
    static void Reset();

private:
    static inline std::map<ERedDotType, bool> _redDotStatusDic;
};

}  // namespace Quillfen
