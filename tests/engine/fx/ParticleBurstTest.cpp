#include "engine/fx/ParticleBurst.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "tests/engine/core/CoreFixture.h"

namespace engine {
namespace {

// One burst in a world stepped at 60 frames a second; the first frame has no length.
class ParticleBurstTest : public coretest::CoreFixture {
protected:
    ParticleBurstTest() : _savedScreen(Screen::Size()) {
        GameObject& go = GameObject::Create("sparks");
        go.SetActive(false);  // configured before it first plays, as a template would be
        burst = &go.AddComponent<ParticleBurst>();
        burst->burstCount = 10;
        burst->lifetime = 0.5f;
        burst->randomSeed = 7;
        burst->onStopped.Add([this] { ++stopped; });
    }
    ~ParticleBurstTest() override {
        Screen::SetSize(static_cast<int>(_savedScreen.x), static_cast<int>(_savedScreen.y));
    }

    void Start() {
        burst->gameObject().SetActive(true);  // plays on enable
        // This first frame has no length, so the particles exist but have age 0 when a test begins
        // counting.
        Frame();
    }
    // Frames until nothing is left, at most `limit`; how many it took.
    int FramesUntilDead(int limit = 600) {
        // The limit turns a burst that doesn't end into a wrong number instead of an endless loop.
        int n = 0;
        while (burst->IsAlive() && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }

    ParticleBurst* burst = nullptr;
    int stopped = 0;

private:
    Vec2 _savedScreen;
};

TEST_F(ParticleBurstTest, ASingleBurstLivesItsLifetimeThenReportsOnce) {
    Start();
    EXPECT_TRUE(burst->IsPlaying());
    EXPECT_EQ(burst->ParticleCount(), 10);
    Frames(29);  // 0.483 s
    EXPECT_EQ(burst->ParticleCount(), 10);
    EXPECT_EQ(stopped, 0);
    Frames(1);  // 0.5 s
    EXPECT_EQ(burst->ParticleCount(), 0);
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_EQ(stopped, 1);
    // Another 0.5 s passes to show that the end isn't reported again.
    Frames(30);
    EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleBurstTest, StoppingLetsParticlesFinishAndClearingEndsAtOnce) {
    struct Case {
        const char* what;
        bool clear;
        int framesToStopped;  // after the call
    };
    // The youngest particle has its whole 0.5 s ahead when Stop is called, and 0.5 * 60 = 30
    // frames. After StopAndClear nothing is alive, so the count is 0.
    const Case cases[] = {
        {"Stop: the particles play out", false, 30},
        {"StopAndClear: nothing left to wait for", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the burst away between cases, so that Start() enables it and plays it afresh. The
        // counter is cleared after that.
        burst->gameObject().SetActive(false);
        stopped = 0;
        burst->loop = true;
        burst->emissionRate = 60;
        Start();
        // After 30 frames the first ten have reached their lifetime, and a rate of 60 a second has
        // added about 30 more.
        Frames(30);
        EXPECT_GT(burst->ParticleCount(), 10);  // the rate keeps it going past the first burst's life
        EXPECT_EQ(stopped, 0);
        if (c.clear)
            burst->StopAndClear();
        else
            burst->Stop();
        EXPECT_FALSE(burst->IsEmitting());
        EXPECT_EQ(FramesUntilDead(), c.framesToStopped);
        EXPECT_EQ(stopped, 1);
    }
}

TEST_F(ParticleBurstTest, ClearWhileLoopingKeepsEmittingAndPlayAfterTheEndReportsAgain) {
    burst->loop = true;
    burst->emissionRate = 30;
    Start();
    burst->Clear();
    EXPECT_EQ(burst->ParticleCount(), 0);
    // Emptying a burst that is still emitting isn't an end, so nothing is reported.
    EXPECT_EQ(stopped, 0);
    // Ten frames at 30 particles a second make about five new ones.
    Frames(10);
    EXPECT_GT(burst->ParticleCount(), 0);
    burst->Stop();
    FramesUntilDead();
    EXPECT_EQ(stopped, 1);

    // Without this the second Play would go on emitting and the loop below would stop only at its
    // limit.
    burst->loop = false;
    burst->Play();
    FramesUntilDead();
    EXPECT_EQ(stopped, 2);
}

TEST_F(ParticleBurstTest, PlaybackFollowsTheGameClock) {
    Start();
    Time::SetTimeScale(0);
    // Two seconds of frames, four times the lifetime, and nothing ages while the scale is 0.
    Frames(120);
    EXPECT_EQ(burst->ParticleCount(), 10);
    Time::SetTimeScale(2);
    // At double speed each frame counts for 1/30 s, so 0.5 s takes 15 frames.
    EXPECT_EQ(FramesUntilDead(), 15);
    EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleBurstTest, ParticlesFallSpreadAndFade) {
    burst->spread = 0;
    burst->direction = 0;  // all to the right
    burst->startSpeedMin = burst->startSpeedMax = 2;
    burst->gravity = {0, -10};
    burst->startColor = Color::Red();
    burst->endColor = Color::Red().WithAlpha(0);
    burst->startSize = 0.4f;
    burst->endSize = 0;
    Screen::SetSize(500, 500);
    // 50 px a unit, origin at 250, 250.
    GameObject::Create("camera").AddComponent<Camera>().orthographicSize = 5;
    HeadlessRenderBackend backend({500, 500});
    Start();
    Frames(15);  // 0.25 s of flight
    RenderSystem::Render(backend);
    auto calls = backend.LastFrame();
    ASSERT_EQ(calls.size(), 10u);
    for (const DrawCall& c : calls) {
        ASSERT_EQ(c.kind, DrawCall::EKind::FillCircle);
        // x = 2 t, y = -5 t^2 (integrated per frame, so only roughly).
        EXPECT_NEAR(c.points[0].x, 250 + 0.5f * 50, 2);
        EXPECT_NEAR(c.points[0].y, 250 + 0.3125f * 50, 4);
        EXPECT_NEAR(c.color.a, 0.5f, 0.02f);
        EXPECT_NEAR(c.radius, 0.1f * 50, 0.5f);
    }
}

// Simulated in the world, a particle stays where it flew when the object moves on; simulated in the
// object's space, it moves with the object.
TEST_F(ParticleBurstTest, ParticlesAreDrawnInTheSpaceTheyFlyIn) {
    struct Case {
        bool inWorld;
        float shift;  // pixels the particles move on screen when the object moves 2 units right
    };
    const Case cases[] = {{true, 0}, {false, 2 * 50}};
    Screen::SetSize(500, 500);
    // 50 px a unit, origin at 250, 250.
    GameObject::Create("camera").AddComponent<Camera>().orthographicSize = 5;
    burst->spread = 0;
    burst->direction = 0;  // all to the right
    burst->startSpeedMin = burst->startSpeedMax = 2;
    burst->gravity = {0, 0};
    HeadlessRenderBackend backend({500, 500});
    auto drawnX = [&] {
        RenderSystem::Render(backend);
        std::vector<float> x;
        for (const DrawCall& call : backend.LastFrame()) {
            EXPECT_NEAR(call.points[0].y, 250, 0.01f);
            x.push_back(call.points[0].x);
        }
        return x;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inWorld ? "in the world" : "in the object's space");
        burst->gameObject().SetActive(false);
        burst->transform().SetPosition({0, 0, 0});
        burst->simulateInWorldSpace = c.inWorld;
        Start();
        Frames(15);
        const std::vector<float> before = drawnX();
        ASSERT_EQ(before.size(), 10u);
        EXPECT_GT(before[0], 250 + 0.4f * 50);  // they flew right
        burst->transform().SetPosition({2, 0, 0});
        const std::vector<float> after = drawnX();
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(after[i] - before[i], c.shift, 0.01f);
    }
}

// The lifetime may change between two emissions: each particle still lives its own, however the
// store is reordered as the others die around it.
TEST_F(ParticleBurstTest, ParticlesOfDifferentLifetimesEachLiveTheirOwn) {
    Start();  // 10 particles of 0.5 s
    burst->lifetime = 1;
    burst->Emit(4);
    GameObject& other = GameObject::Create("longer");
    other.SetActive(false);
    auto& longer = other.AddComponent<ParticleBurst>();
    longer.burstCount = 4;
    longer.lifetime = 1;
    other.SetActive(true);  // emitted on the same frame as the 4
    ASSERT_EQ(burst->ParticleCount(), 14);
    for (int frame = 1; longer.IsAlive() && frame < 200; ++frame) {
        Frame();
        const int shortLeft = frame < 30 ? 10 : 0;
        ASSERT_EQ(burst->ParticleCount(), shortLeft + longer.ParticleCount()) << "frame " << frame;
    }
    EXPECT_FALSE(burst->IsAlive());
}

TEST_F(ParticleBurstTest, NeverHoldsMoreThanItsCapacityAndPutAwayComesBackClean) {
    // Below the burst count of 10, so the opening burst itself is cut to 8.
    burst->maxParticles = 8;
    Start();
    EXPECT_EQ(burst->ParticleCount(), 8);
    burst->Emit(5);
    EXPECT_EQ(burst->ParticleCount(), 8);
    burst->gameObject().SetActive(false);  // returned to its pool mid-burst
    EXPECT_EQ(burst->ParticleCount(), 0);
    // Deactivating drops the particles without reporting an end, so the single report below comes
    // from the second run.
    EXPECT_EQ(stopped, 0);
    burst->gameObject().SetActive(true);
    EXPECT_TRUE(burst->IsPlaying());
    FramesUntilDead();
    EXPECT_EQ(stopped, 1);
}

}  // namespace
}  // namespace engine
