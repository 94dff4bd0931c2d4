#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace coretest {

// Errors logged while the object lives; the console stays quiet so expected errors do not clutter output.
struct ErrorCatcher {
    ErrorCatcher() {
        engine::Debug::SetEcho(false);
        key = engine::Debug::onLog.Add([this](const std::string& message, bool isError) {
            if (isError) errors.push_back(message);
        });
    }
    ~ErrorCatcher() {
        engine::Debug::onLog.Remove(key);
        engine::Debug::SetEcho(true);
    }
    ErrorCatcher(const ErrorCatcher&) = delete;
    ErrorCatcher& operator=(const ErrorCatcher&) = delete;
    // Every error so far, one after another.
    std::string All() const {
        std::string all;
        for (const std::string& e : errors) all += e;
        return all;
    }
    std::vector<std::string> errors;
    engine::ListenerKey key;
};

// A fresh world on a stepped clock, with the global time and input state put back afterwards.
class CoreFixture : public testing::Test {
protected:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    CoreFixture() {
        engine::Time::Reset();
        engine::Time::SetClock(&clock);
        engine::Input::Reset();
        world = std::make_unique<engine::World>();
    }
    ~CoreFixture() override {
        world.reset();
        engine::Time::SetClock(nullptr);
        engine::Time::Reset();
        engine::Input::Reset();
    }

    // One frame: the clock moves on, then the world runs. "F<n>" in the log marks where frame n began.
    void Frame() {
        clock.Advance(FRAME_SECONDS);
        log.push_back("F" + std::to_string(engine::Time::FrameCount() + 1));
        world->Step();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    using ErrorCatcher = coretest::ErrorCatcher;

    engine::ManualClock clock;
    std::vector<std::string> log;  // outlives the world, which still logs while it tears down
    std::unique_ptr<engine::World> world;
};

}  // namespace coretest
