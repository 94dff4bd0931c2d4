/*
 * Forwards delayed calls to DelayExtension with the one Invoker as their host, so the routines
 * belong to it and not to the caller.
 */
#include "framework/UtilsComponent/Invoker.h"

#include "framework/Extensions/DelayExtension.h"

namespace Oxbrace {

// The action may run after its caller is gone, so whatever it captures must live that long.
engine::RoutineHandle Invoker::InvokeDelay(float delay, std::function<void()> action) {
    return DelayExtension::InvokeDelay(*I(), delay, std::move(action));
}

engine::RoutineHandle Invoker::InvokeDelayRealtime(float delay, std::function<void()> action) {
    return DelayExtension::InvokeDelayRealtime(*I(), delay, std::move(action));
}

engine::RoutineHandle Invoker::InvokeDelayFrame(int frameCount, std::function<void()> action) {
    return DelayExtension::InvokeDelayFrame(*I(), frameCount, std::move(action));
}

// With no invoker there is nothing to stop, and I() would make one.
void Invoker::StopInvoke(engine::RoutineHandle routine) {
    if (IsSingletonAlive()) I()->StopCoroutine(routine);
}

// Cancels the pending calls of every caller, since they share one host; StopInvoke with a kept
// handle ends a single one.
void Invoker::StopAllInvoke() {
    if (IsSingletonAlive()) I()->StopAllCoroutines();
}

}  // namespace Oxbrace
