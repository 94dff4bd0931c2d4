/*
 * Checks a relay that turns a particle burst's notifications into events others can listen to. The
 * burst and the relay share one object, and the fixture counts the stops that come through. By
 * default one stop is passed on for each time the object is enabled, and a flag lifts that limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleBurst.h"
#include "framework/UtilsComponent/ParticleSystemCallback.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

using Oxbrace::ParticleSystemCallback;

class ParticleSystemCallbackTest : public coretest::CoreFixture {
protected:
    ParticleSystemCallbackTest() {
        engine::GameObject& go = engine::GameObject::Create("sparks");
        // The object stays inactive so a test can change flags first, and so the listener is
        // attached before any burst plays.
        go.SetActive(false);
        burst = &go.AddComponent<engine::ParticleBurst>();
        burst->lifetime = 0.05f;
        burst->randomSeed = 3;
        relay = &go.AddComponent<ParticleSystemCallback>();
        relay->EventOnParticleSystemStopped.Add([this] { ++stops; });
    }
    // Plays the burst to its end.
    void PlayOut() {
        burst->Play();
        // The cap of 60 frames makes a burst that never ends fail the assertion below instead of
        // hanging the test.
        for (int i = 0; i < 60 && burst->IsAlive(); ++i) Frame();
        ASSERT_FALSE(burst->IsAlive());
    }
    engine::ParticleBurst* burst = nullptr;
    ParticleSystemCallback* relay = nullptr;
    int stops = 0;
};

TEST_F(ParticleSystemCallbackTest, PassesTheStopOnOncePerEnableByDefault) {
    burst->gameObject().SetActive(true);  // plays on enable
    for (int i = 0; i < 60 && burst->IsAlive(); ++i) Frame();
    // A second play within the same enable: the burst stops again, but the count stays at 1.
    // Switching the object off and on below allows one more stop through.
    PlayOut();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(relay->ParticleSystem(), burst);

    burst->gameObject().SetActive(false);
    burst->gameObject().SetActive(true);
    for (int i = 0; i < 60 && burst->IsAlive(); ++i) Frame();
    EXPECT_EQ(stops, 2);
}

TEST_F(ParticleSystemCallbackTest, WithoutTheConstraintEveryStopIsPassedOn) {
    relay->_constrainOnStoppedTriggerOneTime = false;
    // Otherwise enabling would start a play of its own and blur the count of the two explicit
    // ones.
    burst->playOnEnable = false;
    burst->gameObject().SetActive(true);
    PlayOut();
    PlayOut();
    EXPECT_EQ(stops, 2);
}

TEST_F(ParticleSystemCallbackTest, OtherNotificationsAreRelayed) {
    burst->gameObject().SetActive(true);
    std::vector<std::string> log;
    relay->EventOnParticleCollision.Add([&](engine::GameObject& hit) { log.push_back("hit:" + hit.Name()); });
    relay->EventOnParticleTrigger.Add([&] { log.push_back("trigger"); });
    relay->EventOnParticleUpdateJobScheduled.Add([&] { log.push_back("job"); });
    engine::GameObject& wall = engine::GameObject::Create("wall");
    // The handlers are called directly, so no real collision, trigger or job is needed.
    relay->OnParticleCollision(wall);
    relay->OnParticleTrigger();
    relay->OnParticleUpdateJobScheduled();
    EXPECT_EQ(log, (std::vector<std::string>{"hit:wall", "trigger", "job"}));
}

}  // namespace
