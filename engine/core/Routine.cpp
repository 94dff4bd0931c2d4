/*
 * Builds the wait records that co_await moves into a routine's promise. Frame and deadline are
 * taken when the function is called, so a wait kept and awaited later has already been running.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

namespace detail {
RoutineWait MakeWait(RoutineWait::Kind kind, double seconds) {
    RoutineWait w;
    w.kind = kind;
    w.frame = Time::FrameCount();
    // The deadline is absolute: 0.5 seconds asked for at clock 10 gives 10.5.
    if (kind == RoutineWait::Kind::ScaledSeconds) w.until = Time::Seconds() + seconds;
    if (kind == RoutineWait::Kind::RealSeconds) w.until = Time::UnscaledSeconds() + seconds;
    return w;
}
}  // namespace detail

detail::WaitAwaiter NextFrame() {
    return {detail::MakeWait(RoutineWait::Kind::NextFrame, 0)};
}
detail::WaitAwaiter WaitForSeconds(float seconds) {
    return {detail::MakeWait(RoutineWait::Kind::ScaledSeconds, seconds)};
}
detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {detail::MakeWait(RoutineWait::Kind::RealSeconds, seconds)};
}
detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    auto w = detail::MakeWait(RoutineWait::Kind::Until, 0);
    w.condition = std::move(condition);
    return {std::move(w)};
}
detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    // The closure owns the condition, but whatever that captured by reference must outlive the
    // wait.
    return WaitUntil([c = std::move(condition)] { return !c(); });
}

}  // namespace engine
