/*
 * Stops a coroutine in the middle of a wait and checks that its frames are destroyed once and
 * never resumed. Waiter offers four kinds of wait, picked by number, and each is ended in three
 * ways. Tracked counts live copies across the whole process, so the count is zeroed before each
 * case and read after the world is gone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

// Counts live copies, so a copy destroyed twice shows up as a negative count.
struct Tracked {
    static inline int live = 0;
    Tracked() { ++live; }
    Tracked(const Tracked&) { ++live; }
    ~Tracked() { --live; }
};

struct Waiter : Component {
    Ref<GameObject> watched;
    bool ranPastTheWait = false;
    int which = 0;

    Routine UntilWithCapture() {
        // The condition never turns true, so only a stop ends this wait. The Tracked copy lives
        // inside the lambda, which the wait keeps while it is suspended.
        co_await WaitUntil([t = Tracked{}] { return false; });
        ranPastTheWait = true;
    }
    Routine WhileWithRef(Ref<GameObject> r) {
        co_await WaitWhile([r] { return static_cast<bool>(r); });
        ranPastTheWait = true;
    }
    // Adds a level: Run waits on Nested, which waits on WhileWithRef, so a stop has to unwind
    // three frames.
    Routine Nested() { co_await WhileWithRef(watched); }
    Routine Seconds() {
        Tracked local;
        co_await WaitForSeconds(100);
        ranPastTheWait = true;
    }
    Routine Run() {
        switch (which) {
            case 0:
                co_await UntilWithCapture();
                break;
            case 1:
                co_await WhileWithRef(watched);
                break;
            case 2:
                co_await Nested();
                break;
            default:
                co_await Seconds();
                break;
        }
    }
};

enum class EStop { ByHandle, ByDeactivation, ByWorldTeardown };

class StoppedRoutine : public ::testing::TestWithParam<std::tuple<int, EStop>> {};

// A routine stopped while it waits unwinds once: every temporary of its wait and every local is
// destroyed exactly once, and nothing after the wait runs.
TEST_P(StoppedRoutine, UnwindsItsWaitOnce) {
    auto [which, stop] = GetParam();
    ManualClock clock;
    Time::Reset();
    Time::SetClock(&clock);
    Tracked::live = 0;
    // Starts as true so that the last check passes only if the waiter's own flag was really copied
    // out.
    bool ranPastTheWait = true;
    {
        World world;
        GameObject& target = GameObject::Create("Target");
        GameObject& holder = GameObject::Create("Holder", &target.transform());
        auto& waiter = holder.AddComponent<Waiter>();
        waiter.watched = &target;
        waiter.which = which;
        RoutineHandle handle = waiter.StartCoroutine(waiter.Run());
        clock.Advance(1.0 / 60);
        world.Step();
        // Waits 1 and 2 hold no Tracked, so the added 1 lets them through. For 0 and 3 a live copy
        // proves that the routine has reached its wait.
        EXPECT_GT(Tracked::live + (which == 1 || which == 2 ? 1 : 0), 0);
        // ByWorldTeardown matches neither line, so that routine is still waiting when the world
        // leaves the block.
        if (stop == EStop::ByHandle) waiter.StopCoroutine(handle);
        if (stop == EStop::ByDeactivation) holder.SetActive(false);
        clock.Advance(1.0 / 60);
        world.Step();
        // Copied now because the waiter dies with the world.
        ranPastTheWait = waiter.ranPastTheWait;
    }
    EXPECT_EQ(Tracked::live, 0);
    EXPECT_FALSE(ranPastTheWait);
    Time::SetClock(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Waits, StoppedRoutine,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3),
                                            ::testing::Values(EStop::ByHandle, EStop::ByDeactivation,
                                                              EStop::ByWorldTeardown)));

}  // namespace
