#include "tests/engine/ui/UIFixture.h"

#include <vector>

#include "engine/render/DrawCall.h"
#include "engine/ui/UIParticleEmitter.h"

namespace uitest {
namespace {

// A coin flight: five coins leave the lower-left emitter a tenth of a second apart and fly, over a
// one-second life each, to the attractor at the upper right.
class UIParticleEmitterTest : public UIFixture {
protected:
    UIParticleEmitterTest() {
        canvas = &MakeCanvas();
        target = &MakeRect("Target", *canvas, {400, 900}, {80, 80});
        RectTransform& from = MakeRect("From", *canvas, {-300, -700}, {10, 10});
        emitter = &from.gameObject().AddComponent<UIParticleEmitter>();
        emitter->attractor = target;
        emitter->startLifetime = 1;
        for (int i = 0; i < 5; ++i) emitter->AddBurst(0.1f * static_cast<float>(i), 1);
        emitter->onParticleArrived.Add(
            [this] { events.push_back("coin@" + std::to_string(Time::FrameCount())); });
        emitter->onLastParticleArrived.Add(
            [this] { events.push_back("last@" + std::to_string(Time::FrameCount())); });
        emitter->onStopped.Add([this] { events.push_back("stopped"); });
    }
    std::vector<Vec2> DrawnParticles() {
        std::vector<Vec2> at;
        for (const DrawCall& call : Backend().LastFrame())
            if (call.kind == DrawCall::EKind::FillCircle) at.push_back(call.points[0]);
        return at;
    }
    RectTransform* canvas = nullptr;
    RectTransform* target = nullptr;
    UIParticleEmitter* emitter = nullptr;
    std::vector<std::string> events;
};

TEST_F(UIParticleEmitterTest, EveryParticleReportsItsArrivalAndTheLastOneOnceMore) {
    Time::SetTimeScale(0);  // a paused game does not hold up a UI flight
    Frame();
    const int64_t start = Time::FrameCount();
    emitter->Play();
    Vec2 goal = target->ScreenRect().Center();
    float startDistance = Vec2::Distance(Rt(*emitter).ScreenRect().Center(), goal);
    std::vector<Vec2> lastSeen;
    for (int i = 0; i < 120; ++i) {
        Frame();
        auto drawn = DrawnParticles();
        if (!drawn.empty()) lastSeen = drawn;
    }
    // Particle k leaves about 6k frames after Play and lands one second (60 frames) later; the last
    // one's arrival is reported in the same frame, after its own.
    ASSERT_EQ(events.size(), 7u);
    for (int k = 0; k < 5; ++k) {
        ASSERT_EQ(events[static_cast<size_t>(k)].rfind("coin@", 0), 0u);
        int64_t landed = std::stoll(events[static_cast<size_t>(k)].substr(5)) - start;
        EXPECT_NEAR(static_cast<double>(landed), 60.0 + 6.0 * k, 1.0) << k;
    }
    EXPECT_EQ(events[5], "last@" + events[4].substr(5));
    EXPECT_EQ(events[6], "stopped");
    EXPECT_FALSE(emitter->IsPlaying());
    ASSERT_EQ(lastSeen.size(), 1u);
    EXPECT_LT(Vec2::Distance(lastSeen[0], goal), 0.1f * startDistance);
}

TEST_F(UIParticleEmitterTest, StopLetsFlyingParticlesLandAndClearDropsThemSilently) {
    emitter->Play();
    Frames(15);  // bursts at 0, 0.1 and 0.2 s have gone
    emitter->Stop();
    Frames(120);
    int coins = 0, lasts = 0;
    for (const auto& e : events) {
        coins += e.rfind("coin", 0) == 0;
        lasts += e.rfind("last", 0) == 0;
    }
    EXPECT_EQ(coins, 3);
    EXPECT_EQ(lasts, 1);
    EXPECT_EQ(events.back(), "stopped");

    events.clear();
    emitter->Play();
    Frames(40);
    emitter->Clear();
    Frames(120);
    EXPECT_EQ(emitter->ParticleCount(), 0);
    for (const auto& e : events) EXPECT_NE(e.rfind("last", 0), 0u) << e;  // nothing landed, nothing "last"
    EXPECT_EQ(events.back(), "stopped");
}

TEST_F(UIParticleEmitterTest, OnScaledTimeAPausedGameHoldsTheParticles) {
    emitter->useUnscaledTime = false;
    Time::SetTimeScale(0);
    emitter->Play();
    Frames(120);
    EXPECT_TRUE(events.empty());
    Time::SetTimeScale(1);
    Frames(120);
    EXPECT_EQ(events.size(), 7u);
}

}  // namespace
}  // namespace uitest
