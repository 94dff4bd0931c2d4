#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Oxbrace {

// Runs an action later on a component's behalf. The call is dropped when the component's object is
// deactivated or destroyed first, or when the returned routine is stopped.
struct DelayExtension {
    static engine::RoutineHandle InvokeDelay(engine::Component& owner, float delay,
                                             std::function<void()> action);
    static engine::RoutineHandle InvokeDelayRealtime(engine::Component& owner, float delay,
                                                     std::function<void()> action);
    // With frameCount 0 or less the action runs inside this call.
    static engine::RoutineHandle InvokeDelayFrame(engine::Component& owner, int frameCount,
                                                  std::function<void()> action);
    static engine::RoutineHandle InvokeDelayUntil(engine::Component& owner, std::function<bool()> predicate,
                                                  std::function<void()> action);
};

}  // namespace Oxbrace
