#pragma once

#include <functional>

#include "framework/Singleton/LazyPersistentSingletonMono.h"

namespace Oxbrace {

// Runs delayed calls on an object of its own that survives scene loads, so they outlive their caller.
class Invoker : public LazyPersistentSingletonMono<Invoker> {
public:
    static std::string TypeName() { return "Invoker"; }

    static engine::RoutineHandle InvokeDelay(float delay, std::function<void()> action);
    static engine::RoutineHandle InvokeDelayRealtime(float delay, std::function<void()> action);
    static engine::RoutineHandle InvokeDelayFrame(int frameCount, std::function<void()> action);
    // Both act only while the Invoker exists; neither makes it.
    static void StopInvoke(engine::RoutineHandle routine);
    static void StopAllInvoke();
};

}  // namespace Oxbrace
