#include "framework/Extensions/DelayExtension.h"

#include "framework/Helper/CoroutineHelper.h"

namespace Oxbrace {

engine::RoutineHandle DelayExtension::InvokeDelay(engine::Component& owner, float delay,
                                                  std::function<void()> action) {
    return owner.StartCoroutine(CoroutineHelper::CRDelayAction(delay, std::move(action)));
}

engine::RoutineHandle DelayExtension::InvokeDelayRealtime(engine::Component& owner, float delay,
                                                          std::function<void()> action) {
    return owner.StartCoroutine(CoroutineHelper::CRDelayRealtimeAction(delay, std::move(action)));
}

engine::RoutineHandle DelayExtension::InvokeDelayFrame(engine::Component& owner, int frameCount,
                                                       std::function<void()> action) {
    return owner.StartCoroutine(CoroutineHelper::CRDelayFrameAction(frameCount, std::move(action)));
}

engine::RoutineHandle DelayExtension::InvokeDelayUntil(engine::Component& owner,
                                                       std::function<bool()> predicate,
                                                       std::function<void()> action) {
    return owner.StartCoroutine(CoroutineHelper::CRDelayUntilAction(std::move(predicate), std::move(action)));
}

}  // namespace Oxbrace
