/*
 * Starts coroutines on a host component and checks in which frame they resume, what stops them,
 * and what happens when they throw. The routines report through pointers to the test's locals: a
 * log, frame numbers, and flags that a Guard sets when the coroutine's frame is destroyed. A table
 * of waits and time scales fixes the resume frames, and a second table lists the ways an owner can
 * lose its routines. Those locals have to outlive any routine that may still write to them, which
 * is why some tests reset the world before returning.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/engine/core/CoreFixture.h"

namespace coretest {
namespace {

using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using engine::Task;
using engine::Time;
using Log = std::vector<std::string>;

class Host : public engine::Component {};

// Notes its destruction, to show a stopped routine's locals are released.
struct Guard {
    // The flag belongs to the test and must outlive the guard, which writes to it on destruction.
    explicit Guard(bool* destroyed) : _destroyed(destroyed) {}
    ~Guard() { *_destroyed = true; }
    // A copy would set the flag when it died, while the routine's own guard was still alive.
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    bool* _destroyed;
};

enum class EWait { NextFrame, Seconds, RealSeconds, Until, While, Nested, Task };

const char* WaitName(EWait w) {
    switch (w) {
        case EWait::NextFrame:
            return "NextFrame";
        case EWait::Seconds:
            return "WaitForSeconds";
        case EWait::RealSeconds:
            return "WaitForSecondsRealtime";
        case EWait::Until:
            return "WaitUntil";
        case EWait::While:
            return "WaitWhile";
        case EWait::Nested:
            return "NestedRoutine";
        case EWait::Task:
            return "Task";
    }
    // Reached only by a value outside the enumerators, since the cases above cover each of them.
    return "?";
}

// The resume frames in the table are worked out from this value, so changing it means working them
// out again.
constexpr float WAIT_SECONDS = 0.1f;

// Notes the frame in which the inner wait ends, so the test can tell whether the caller lost a
// frame in resuming.
Routine CRInner(int64_t* innerDoneAt) {
    co_await engine::WaitForSeconds(WAIT_SECONDS);
    *innerDoneAt = Time::FrameCount();
}

// Performs one wait and records the frame in which it ended. If the wait never ends, the last line
// is not reached and resumedAt keeps the caller's -1.
Routine CRWaitOnce(EWait kind, Task<int> task, int64_t* resumedAt, int64_t* innerDoneAt, int* taskValue) {
    switch (kind) {
        case EWait::NextFrame:
            co_await engine::NextFrame();
            break;
        case EWait::Seconds:
            co_await engine::WaitForSeconds(WAIT_SECONDS);
            break;
        case EWait::RealSeconds:
            co_await engine::WaitForSecondsRealtime(WAIT_SECONDS);
            break;
        case EWait::Until:
            // First true in frame 4, while the WaitWhile condition below first turns false in
            // frame 5.
            co_await engine::WaitUntil([] { return Time::FrameCount() >= 4; });
            break;
        case EWait::While:
            co_await engine::WaitWhile([] { return Time::FrameCount() < 5; });
            break;
        case EWait::Nested:
            co_await CRInner(innerDoneAt);
            break;
        case EWait::Task:
            *taskValue = co_await task;
            break;
    }
    *resumedAt = Time::FrameCount();
}

struct WaitCase {
    EWait kind;
    float timeScale;
    int64_t resumeFrame;  // -1: never within the run
};

// Started after frame 1 (whose delta is 0, being the first), frames step 1/60 s of real time.
// 0.1 s is six real frames (frame 7); at scale 1.3 it is five scaled frames (frame 6).
// The task is completed between frames 3 and 4.
const WaitCase WAIT_CASES[] = {
    {EWait::NextFrame, 1, 2},   {EWait::NextFrame, 0, 2},   {EWait::NextFrame, 1.3f, 2},
    {EWait::Seconds, 1, 7},     {EWait::Seconds, 0, -1},    {EWait::Seconds, 1.3f, 6},
    {EWait::RealSeconds, 1, 7}, {EWait::RealSeconds, 0, 7}, {EWait::RealSeconds, 1.3f, 7},
    {EWait::Until, 1, 4},       {EWait::Until, 0, 4},       {EWait::Until, 1.3f, 4},
    {EWait::While, 1, 5},       {EWait::While, 0, 5},       {EWait::While, 1.3f, 5},
    {EWait::Nested, 1, 7},      {EWait::Nested, 0, -1},     {EWait::Nested, 1.3f, 6},
    {EWait::Task, 1, 4},        {EWait::Task, 0, 4},        {EWait::Task, 1.3f, 4},
};

class Routines : public CoreFixture {
protected:
    void SetUp() override { host = &GameObject::Create("Host").AddComponent<Host>(); }
    Host* host = nullptr;
};

TEST_F(Routines, EachWaitResumesOnItsFrameUnderEachTimeScale) {
    for (const WaitCase& wc : WAIT_CASES) {
        SCOPED_TRACE(testing::Message() << WaitName(wc.kind) << " at time scale " << wc.timeScale);
        world.reset();  // the old world must go first: a world restores the one current before it
        world = std::make_unique<engine::World>();
        Time::Reset();
        Time::SetTimeScale(wc.timeScale);
        // The host belonged to the world just destroyed, so a new one is made in the new world.
        SetUp();
        Frame();
        // The table counts from a start right after frame 1.
        ASSERT_EQ(Time::FrameCount(), 1);

        // The routine gets its own copy of the task, yet SetResult on this one completes its wait.
        Task<int> task;
        int64_t resumedAt = -1, innerDoneAt = -1;
        int taskValue = 0;
        host->StartCoroutine(CRWaitOnce(wc.kind, task, &resumedAt, &innerDoneAt, &taskValue));
        // Frame 1 has already run. Going on to 90, far past the latest expected frame, 7, gives a
        // wait at time scale 0 ample room to end wrongly.
        for (int frame = 2; frame <= 90; ++frame) {
            // Completed before frame 4 runs, so the routine resumes in that frame.
            if (frame == 4) task.SetResult(42);
            Frame();
        }
        EXPECT_EQ(resumedAt, wc.resumeFrame);
        if (wc.kind == EWait::Nested) {
            EXPECT_EQ(innerDoneAt, wc.resumeFrame) << "the caller goes on in the same frame";
        }
        if (wc.kind == EWait::Task) {
            EXPECT_EQ(taskValue, 42);
        }
    }
}

// Has no end of its own: the guard's flag is set only when the routine is stopped or its world
// goes away.
Routine CRSteps(Log* log, bool* guardGone) {
    Guard guard(guardGone);
    log->push_back("begin");
    for (int i = 1;; ++i) {
        co_await engine::NextFrame();
        log->push_back("step " + std::to_string(i));
    }
}

TEST_F(Routines, StartRunsToTheFirstWaitAndStopByHandleReleasesTheLocals) {
    bool guardGone = false;
    RoutineHandle handle = host->StartCoroutine(CRSteps(&log, &guardGone));
    EXPECT_TRUE(handle);
    // The first line is logged inside StartCoroutine, before any frame.
    EXPECT_EQ(log, (Log{"begin"}));
    Frames(2);
    host->StopCoroutine(handle);
    EXPECT_TRUE(guardGone);
    Frames(2);
    EXPECT_EQ(log, (Log{"begin", "F1", "step 1", "F2", "step 2", "F3", "F4"}));
    host->StopCoroutine(handle);  // already gone: harmless
    // An empty handle names no routine and is accepted too.
    host->StopCoroutine(RoutineHandle{});
}

// Takes the handle by pointer because the handle does not exist until StartCoroutine has returned.
Routine CRStopsItself(Host* host, const RoutineHandle* self, Log* log, bool* guardGone) {
    Guard guard(guardGone);
    // This wait lets the test store the handle before the routine reads it.
    co_await engine::NextFrame();
    log->push_back("stopping");
    host->StopCoroutine(*self);
    log->push_back("runs on to its next wait");
    // Stopping takes effect here: the code after StopCoroutine still ran, but this wait is never
    // resumed.
    co_await engine::NextFrame();
    log->push_back("resumed after stopping");
}

TEST_F(Routines, ARoutineCanStopItselfByItsHandle) {
    bool guardGone = false;
    RoutineHandle self;
    self = host->StartCoroutine(CRStopsItself(host, &self, &log, &guardGone));
    Frames(3);
    EXPECT_EQ(log, (Log{"F1", "stopping", "runs on to its next wait", "F2", "F3"}));
    EXPECT_TRUE(guardGone);
}

// Waits on a routine that never finishes, so stopping the outer one has to release the locals of
// both.
Routine CRNestedSteps(Log* log, bool* outerGone, bool* innerGone) {
    Guard outer(outerGone);
    co_await CRSteps(log, innerGone);
}

struct OwnerLoss {
    const char* name;
    void (*act)(GameObject& hostObject, Host& host);
    bool immediate;  // locals released in the call, not at the end of the frame
};

// The two Destroy rows are the deferred ones: the locals are still alive when the call returns and
// gone after the next frame.
const OwnerLoss OWNER_LOSSES[] = {
    {"object deactivated", [](GameObject& go, Host&) { go.SetActive(false); }, true},
    {"parent deactivated",
     [](GameObject& go, Host&) { go.transform().Parent()->gameObject().SetActive(false); }, true},
    {"object destroyed", [](GameObject& go, Host&) { GameObject::Destroy(go); }, false},
    {"component destroyed", [](GameObject&, Host& h) { GameObject::Destroy(h); }, false},
    {"all stopped", [](GameObject&, Host& h) { h.StopAllCoroutines(); }, true},
};

TEST_F(Routines, LosingTheOwnerStopsItsRoutinesAndReleasesTheirLocals) {
    for (const OwnerLoss& loss : OWNER_LOSSES) {
        SCOPED_TRACE(loss.name);
        GameObject& parent = GameObject::Create("Parent");
        GameObject& go = GameObject::Create("Owner", &parent.transform());
        Host& owner = go.AddComponent<Host>();
        // Tests false once the object is destroyed, where the plain reference would dangle.
        engine::Ref<GameObject> goRef = go;
        bool flatGone = false, outerGone = false, innerGone = false;
        Log steps;
        owner.StartCoroutine(CRSteps(&steps, &flatGone));
        owner.StartCoroutine(CRNestedSteps(&steps, &outerGone, &innerGone));
        Frame();
        loss.act(go, owner);
        EXPECT_EQ(flatGone, loss.immediate);
        Frame();
        EXPECT_TRUE(flatGone && outerGone && innerGone);
        size_t stepsSoFar = steps.size();
        // Switches back on whatever still exists, to show that activation does not restart a
        // stopped routine.
        parent.SetActive(true);
        if (goRef) goRef->SetActive(true);
        Frames(2);
        EXPECT_EQ(steps.size(), stepsSoFar) << "a stopped routine never comes back";
        GameObject::Destroy(parent);
        Frame();
    }
}

// Unlike deactivating the object, disabling the component leaves its routines running.
TEST_F(Routines, DisablingTheComponentLetsItsRoutinesRun) {
    bool guardGone = false;
    host->StartCoroutine(CRSteps(&log, &guardGone));
    host->SetEnabled(false);
    Frame();
    EXPECT_EQ(log, (Log{"begin", "F1", "step 1"}));
    EXPECT_FALSE(guardGone);
    world.reset();
    EXPECT_TRUE(guardGone) << "tearing the world down releases a routine's locals";
}

Routine CRThrowsAfterAFrame(Log* log, bool* guardGone) {
    Guard guard(guardGone);
    co_await engine::NextFrame();
    log->push_back("throwing");
    throw std::runtime_error("broken wave table");
}

// The inner exception ends this routine as well: its locals are released and the line after the
// wait is never logged.
Routine CRCallsAThrower(Log* log, bool* outerGone, bool* innerGone) {
    Guard guard(outerGone);
    co_await CRThrowsAfterAFrame(log, innerGone);
    log->push_back("caller resumed after a throw");
}

TEST_F(Routines, AnExceptionIsLoggedAndStopsOnlyThatRoutine) {
    ErrorCatcher errors;
    bool stepsGone = false, throwerGone = false, outerGone = false, innerGone = false;
    Log steps;
    host->StartCoroutine(CRSteps(&steps, &stepsGone));
    host->StartCoroutine(CRThrowsAfterAFrame(&log, &throwerGone));
    host->StartCoroutine(CRCallsAThrower(&log, &outerGone, &innerGone));
    Frames(3);
    // "throwing" appears twice, once from the routine started directly and once from the nested
    // one.
    EXPECT_EQ(log, (Log{"F1", "throwing", "throwing", "F2", "F3"}));
    EXPECT_TRUE(throwerGone && outerGone && innerGone);
    EXPECT_FALSE(stepsGone);
    EXPECT_EQ(steps.back(), "step 3") << "the other routine of the same owner goes on";
    // One error for each routine that was started and failed; the nested throw is not reported a
    // second time for its caller.
    ASSERT_EQ(errors.errors.size(), 2u);
    for (const std::string& e : errors.errors) {
        EXPECT_NE(e.find("broken wave table"), std::string::npos) << e;
        EXPECT_NE(e.find("Host"), std::string::npos) << e;
    }
    world.reset();  // before the locals the surviving routine writes to
}

// The unreachable co_return is what makes this a coroutine. Without it the exception would leave
// the plain call, before StartCoroutine was entered.
Routine CRThrowsAtOnce() {
    throw std::logic_error("bad start");
    co_return;
}

TEST_F(Routines, AnExceptionBeforeTheFirstWaitIsLoggedInTheStartCall) {
    ErrorCatcher errors;
    host->StartCoroutine(CRThrowsAtOnce());
    // Checked before any frame is stepped, so the error must come from the start call itself.
    ASSERT_EQ(errors.errors.size(), 1u);
    EXPECT_NE(errors.errors[0].find("bad start"), std::string::npos);
    Frame();
}

// A refused start returns an empty handle and runs none of the body, so "begin" is not logged.
TEST_F(Routines, StartingOnAnInactiveObjectIsRefusedWithAnError) {
    ErrorCatcher errors;
    bool guardGone = false;
    host->gameObject().SetActive(false);
    RoutineHandle handle = host->StartCoroutine(CRSteps(&log, &guardGone));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(errors.errors.size(), 1u);
    EXPECT_NE(errors.errors[0].find("'Host'"), std::string::npos) << errors.errors[0];
}

}  // namespace
}  // namespace coretest
