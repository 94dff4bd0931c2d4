/*
 * Measures when delayed calls run, using a hand-driven clock so that time passes in exact frames.
 * The fixture installs the clock, builds a world with one owner object and steps both together,
 * and the tests count frames until a flag captured by the delayed action turns true. The same
 * stepping drives the component that fires on enable, the shared invoker and the periodic network
 * check. One test without the fixture checks how screen sizes are classified.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/Extensions/DelayExtension.h"
#include "framework/Helper/DeviceInfo.h"
#include "framework/UtilsComponent/AutoInvokeWithDelay.h"

namespace {

using namespace engine;
using Oxbrace::DelayExtension;

// It adds nothing to Component; the delays need some component to run their coroutines on.
class Owner : public Component {};

struct DelayFixture : ::testing::Test {
    ManualClock clock;
    World world;
    Owner* owner = nullptr;
    void SetUp() override {
        // Time is static and shared between tests, so it is reset before this test's clock goes
        // in.
        Time::Reset();
        Time::SetClock(&clock);
        owner = &GameObject::Create("Owner").AddComponent<Owner>();
        world.Step();  // frame 1
    }
    // The clock is a member of the fixture, so Time must let go of its pointer before the fixture
    // is destroyed.
    void TearDown() override { Time::SetClock(nullptr); }
    // Steps frames of 1/60 s until the flag is set; returns the frames it took, or -1.
    int FramesUntil(const bool& flag, int limit = 400) {
        for (int i = 1; i <= limit; ++i) {
            // The clock moves before the step, so the frame being stepped already sees the new
            // time. With a flag that stays false, the loop advances exactly limit frames, which
            // several tests use as a plain wait.
            clock.Advance(1.0 / 60);
            world.Step();
            if (flag) return i;
        }
        return -1;
    }
};

TEST_F(DelayFixture, EachDelayKindWaitsItsOwnClock) {
    enum Kind { Scaled, Real, Frames };
    struct Case {
        Kind kind;
        float amount;
        float timeScale;
        int expectedFrames;  // -1: never within the limit
    } cases[] = {
        {Scaled, 1.0f, 1.0f, 60}, {Scaled, 1.0f, 1.3f, 47}, {Scaled, 1.0f, 0.0f, -1},
        {Scaled, 0.0f, 1.0f, 1},  {Real, 1.0f, 0.0f, 60},   {Real, 1.0f, 1.3f, 60},
        {Real, -2.0f, 1.0f, 1},   {Frames, 2, 1.0f, 2},     {Frames, 2, 0.0f, 2},
    };
    for (const auto& c : cases) {
        Time::SetTimeScale(c.timeScale);
        bool ran = false;
        auto action = [&ran] { ran = true; };
        if (c.kind == Scaled) DelayExtension::InvokeDelay(*owner, c.amount, action);
        if (c.kind == Real) DelayExtension::InvokeDelayRealtime(*owner, c.amount, action);
        if (c.kind == Frames) DelayExtension::InvokeDelayFrame(*owner, static_cast<int>(c.amount), action);
        EXPECT_FALSE(ran) << "ran inside the call";
        EXPECT_EQ(FramesUntil(ran), c.expectedFrames)
            << "kind " << c.kind << " amount " << c.amount << " scale " << c.timeScale;
        // The case with scale 0 is still pending here and its action refers to this pass's ran, so
        // it has to be stopped before that variable goes out of scope.
        owner->StopAllCoroutines();
    }
}

TEST_F(DelayFixture, ZeroFramesRunsInsideTheCall) {
    bool ran = false;
    // A count of zero frames runs at once, unlike a delay of zero seconds, which takes one frame.
    DelayExtension::InvokeDelayFrame(*owner, 0, [&] { ran = true; });
    EXPECT_TRUE(ran);
    DelayExtension::InvokeDelayFrame(*owner, 3, nullptr);  // a missing action is skipped
    for (int i = 0; i < 4; ++i) world.Step();
}

TEST_F(DelayFixture, ScaledDelayResumesOnceTheScaleReturns) {
    Time::SetTimeScale(0);
    bool ran = false;
    DelayExtension::InvokeDelay(*owner, 1, [&] { ran = true; });
    EXPECT_EQ(FramesUntil(ran, 120), -1);
    Time::SetTimeScale(1);
    // The full 60 frames are still needed, so the 120 frames at scale 0 counted for nothing.
    EXPECT_EQ(FramesUntil(ran), 60);
}

TEST_F(DelayFixture, CallsAreDroppedWithTheirOwner) {
    bool deactivatedRan = false, destroyedRan = false, stoppedRan = false, untilRan = false;
    Owner& other = GameObject::Create("Other").AddComponent<Owner>();
    Owner& third = GameObject::Create("Third").AddComponent<Owner>();
    DelayExtension::InvokeDelay(*owner, 0.5f, [&] { deactivatedRan = true; });
    DelayExtension::InvokeDelayRealtime(other, 0.5f, [&] { destroyedRan = true; });
    // Both calls on third share an owner. Stopping this handle must end this call alone and leave
    // the one waiting for the gate running.
    auto handle = DelayExtension::InvokeDelayFrame(third, 5, [&] { stoppedRan = true; });
    bool gate = false;
    DelayExtension::InvokeDelayUntil(
        third, [&] { return gate; }, [&] { untilRan = true; });
    owner->gameObject().SetActive(false);
    GameObject::Destroy(other.gameObject());
    third.StopCoroutine(handle);
    owner->gameObject().SetActive(true);  // reactivating does not bring the call back
    gate = true;
    bool never = false;
    // 90 frames are 1.5 s, well past the half second and the five frames that the dropped calls
    // would have needed.
    FramesUntil(never, 90);
    EXPECT_FALSE(deactivatedRan);
    EXPECT_FALSE(destroyedRan);
    EXPECT_FALSE(stoppedRan);
    EXPECT_TRUE(untilRan);
}

TEST_F(DelayFixture, AutoInvokeFiresOnEveryEnable) {
    GameObject& go = GameObject::Create("Auto");
    // The object is inactive while the component is added, so the delay, the clock choice and the
    // listener are in place before the first enable.
    go.SetActive(false);
    auto& auto_ = go.AddComponent<Oxbrace::AutoInvokeWithDelay>();
    auto_._delay = 0.5f;
    auto_._useRealtime = true;
    int calls = 0;
    auto_.OnInvoke.Add([&] { ++calls; });
    Time::SetTimeScale(0);
    go.SetActive(true);
    bool never = false;
    // 40 frames are about 0.67 s, enough for the 0.5 s delay. The time scale is 0, so the call
    // comes from the real-time clock.
    FramesUntil(never, 40);
    EXPECT_EQ(calls, 1);
    go.SetActive(false);
    go.SetActive(true);
    FramesUntil(never, 40);
    EXPECT_EQ(calls, 2);
}

TEST(DeviceInfo, ScreenShapes) {
    struct Case {
        int w, h;
        bool tall, tablet;
    } cases[] = {
        {1080, 2160, true, false}, {1536, 2048, false, true}, {1080, 1920, false, false},
        {2160, 1080, true, false}, {540, 1170, true, false},  {1000, 1775, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Oxbrace::DeviceInfo::IsTallPhone(c.w, c.h), c.tall) << c.w << "x" << c.h;
        EXPECT_EQ(Oxbrace::DeviceInfo::IsIpad(c.w, c.h), c.tablet) << c.w << "x" << c.h;
    }
}

}  // namespace

#include "engine/platform/Device.h"
#include "framework/Network/InternetChecker.h"
#include "framework/UtilsComponent/Invoker.h"

namespace {

TEST_F(DelayFixture, InvokerOutlivesTheCallerAndSceneLoads) {
    world.RegisterScene("Next", [](Scene&) {});
    int calls = 0;
    Oxbrace::Invoker::StopAllInvoke();  // no invoker yet: makes nothing
    EXPECT_FALSE(Oxbrace::Invoker::IsSingletonAlive());
    Oxbrace::Invoker::InvokeDelay(0.5f, [&] { ++calls; });
    // Adding 100 instead of 1 makes a stopped call that still ran stand out in the final count.
    auto stopped = Oxbrace::Invoker::InvokeDelayRealtime(0.5f, [&] { calls += 100; });
    Oxbrace::Invoker::StopInvoke(stopped);
    // Neither the destroyed owner nor the scene change may cancel the pending call, since it was
    // started without naming an owner.
    GameObject::Destroy(owner->gameObject());
    world.LoadScene("Next");
    bool never = false;
    FramesUntil(never, 40);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(Oxbrace::Invoker::IsSingletonAlive());
    EXPECT_EQ(Oxbrace::Invoker::I()->gameObject().Name(), "[Invoker]");
}

TEST_F(DelayFixture, InternetCheckerFollowsTheDeviceOncePerSecond) {
    // Forced before the checker exists, so that its first check does not depend on the machine's
    // real network.
    Device::ForceNetwork(true);
    auto& checker = GameObject::Create("Checker").AddComponent<Oxbrace::InternetChecker>();
    EXPECT_FALSE(checker.InternetStatus());  // false until its start
    std::vector<bool> changes;
    auto key = Oxbrace::InternetChecker::OnStatusChanged.Add([&](bool s) { changes.push_back(s); });
    bool never = false;
    FramesUntil(never, 1);
    EXPECT_TRUE(checker.InternetStatus());
    Device::ForceNetwork(false);
    // 31 frames after the start the next check is not due yet; 40 more bring it to 71, past the
    // one-second mark at 60.
    FramesUntil(never, 30);
    EXPECT_TRUE(checker.InternetStatus());  // not checked again yet
    FramesUntil(never, 40);
    EXPECT_FALSE(checker.InternetStatus());
    FramesUntil(never, 120);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    // The event is static and the listener refers to a local vector, so it must be removed before
    // the test returns. Clearing the forced state afterwards keeps it from reaching later tests.
    Oxbrace::InternetChecker::OnStatusChanged.Remove(key);
    Device::ForceNetwork(std::nullopt);
}

}  // namespace
