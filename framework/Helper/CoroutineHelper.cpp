#include "framework/Helper/CoroutineHelper.h"

namespace Oxbrace {

engine::Routine CoroutineHelper::CRDelayAction(float delay, std::function<void()> action) {
    co_await engine::WaitForSeconds(delay);
    if (action) action();
}

engine::Routine CoroutineHelper::CRDelayRealtimeAction(float delay, std::function<void()> action) {
    co_await engine::WaitForSecondsRealtime(delay);
    if (action) action();
}

engine::Routine CoroutineHelper::CRDelayFrameAction(int frameCount, std::function<void()> action) {
    for (int i = 0; i < frameCount; ++i) co_await engine::NextFrame();
    if (action) action();
}

engine::Routine CoroutineHelper::CRDelayUntilAction(std::function<bool()> predicate,
                                                    std::function<void()> action) {
    co_await engine::WaitUntil(std::move(predicate));
    if (action) action();
}

}  // namespace Oxbrace
