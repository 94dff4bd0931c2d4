#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace Oxbrace {

// The routines behind the delayed calls; each calls its action (when set) once its wait is over.
struct CoroutineHelper {
    static engine::Routine CRDelayAction(float delay, std::function<void()> action);
    static engine::Routine CRDelayRealtimeAction(float delay, std::function<void()> action);
    static engine::Routine CRDelayFrameAction(int frameCount, std::function<void()> action);
    static engine::Routine CRDelayUntilAction(std::function<bool()> predicate, std::function<void()> action);
};

}  // namespace Oxbrace
