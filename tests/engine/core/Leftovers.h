#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/World.h"

namespace coretest {

// What one run leaves in statics, and how a fresh process has it.
struct Leftover {
    const char* what;
    std::function<void()> leave;
    std::function<bool()> fresh;
};

// Each leftover, left by a run of its own, is gone once that run's world ends.
inline void ExpectTheRunsEndClears(const std::vector<Leftover>& leftovers) {
    for (const Leftover& l : leftovers) {
        SCOPED_TRACE(l.what);
        auto world = std::make_unique<engine::World>();
        l.leave();
        ASSERT_FALSE(l.fresh());
        world.reset();
        EXPECT_TRUE(l.fresh());
    }
}

}  // namespace coretest
