#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/core/CoreFixture.h"

namespace audiotest {

// A fresh world on a stepped clock whose frames last 1/64 s (exact in binary, so times add up
// exactly), sounds going to a recording back-end, and the global audio state put back afterwards.
class AudioFixture : public testing::Test {
protected:
    static constexpr double FRAME_SECONDS = 1.0 / 64.0;

    AudioFixture() {
        engine::Time::Reset();
        engine::Time::SetClock(&clock);
        engine::AudioListener::Reset();
        engine::AudioClips::Clear();
        auto owned = std::make_unique<engine::HeadlessAudioBackend>();
        backend = owned.get();
        engine::AudioSystem::SetBackend(std::move(owned));
        world = std::make_unique<engine::World>();
        Frame();  // the first frame has no delta; start every case on a running clock
    }
    ~AudioFixture() override {
        world.reset();
        engine::AudioSystem::SetBackend(nullptr);
        engine::AudioClips::Clear();
        engine::AudioListener::Reset();
        engine::Time::SetClock(nullptr);
        engine::Time::Reset();
    }

    void Frame() {
        clock.Advance(FRAME_SECONDS);
        world->Step();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Whole frames covering at least the given seconds.
    void Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds / FRAME_SECONDS - 1e-9))); }

    // A clip of the given length whose samples are all `level`.
    static engine::AudioClipPtr Clip(const std::string& name, float seconds, float level = 0.5f) {
        const int rate = 8000;
        return engine::AudioClip::FromFloat(
            name, std::vector<float>(static_cast<size_t>(seconds * rate), level), 1, rate);
    }

    // Errors logged while the object lives, kept off the console.
    using ErrorCatcher = coretest::ErrorCatcher;

    engine::ManualClock clock;
    engine::HeadlessAudioBackend* backend = nullptr;  // owned by AudioSystem
    std::unique_ptr<engine::World> world;
};

}  // namespace audiotest
