#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace tweentest {
namespace {

constexpr float END = 10;

struct LoopCase {
    int loops;
    ELoopType type;
    float finalValue;  // unused for endless loops
};

// The value a 1-second linear tween from 0 to END shows after t seconds of its loops.
float Expected(const LoopCase& c, double t) {
    if (c.loops > 0 && t >= c.loops) return c.finalValue;
    double loop = std::floor(t);
    auto ratio = static_cast<float>(t - loop);
    switch (c.type) {
        case ELoopType::Restart:
            return END * ratio;
        case ELoopType::Yoyo:
            return static_cast<int>(loop) % 2 == 1 ? END * (1 - ratio) : END * ratio;
        case ELoopType::Incremental:
            return END * (static_cast<float>(loop) + ratio);
    }
    return 0;
}

const LoopCase CASES[] = {
    {2, ELoopType::Restart, END}, {3, ELoopType::Restart, END}, {2, ELoopType::Yoyo, 0},
    {3, ELoopType::Yoyo, END},    {4, ELoopType::Yoyo, 0},      {3, ELoopType::Incremental, 3 * END},
    {-1, ELoopType::Yoyo, 0},     {-1, ELoopType::Restart, 0},
};

TEST_F(TweenFixture, LoopsFollowTheirTypeFrameByFrameAndEndOnTheRightValue) {
    for (const LoopCase& c : CASES) {
        SCOPED_TRACE(testing::Message() << c.loops << " loops of type " << static_cast<int>(c.type));
        TweenManager::Reset();
        scaled = 0;
        float value = 0;
        int steps = 0, completes = 0;
        TweenHandle t = Tweens::To([&] { return value; }, [&](float v) { value = v; }, END, 1.0f)
                            .SetEase(EEase::Linear)
                            .SetLoops(c.loops, c.type)
                            .OnStepComplete([&] { ++steps; })
                            .OnComplete([&] { ++completes; });
        int frames = c.loops > 0 ? c.loops * 60 + 10 : 330;
        for (int f = 0; f < frames; ++f) {
            Step();
            ASSERT_NEAR(value, Expected(c, scaled), 2e-3f) << "at " << scaled;
        }
        if (c.loops > 0) {
            EXPECT_EQ(value, c.finalValue);
            EXPECT_EQ(steps, c.loops);
            EXPECT_EQ(completes, 1);
            EXPECT_FALSE(t.IsActive());
        } else {
            EXPECT_EQ(steps, 5);
            EXPECT_EQ(completes, 0);
            EXPECT_TRUE(t.IsActive());
        }
    }
}

// The boss warning: faded out and back four times over 2 seconds, ending visible.
TEST_F(TweenFixture, FourYoyoFadesEndWhereTheyBegan) {
    float alpha = 1;
    Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.5f).SetLoops(4, ELoopType::Yoyo);
    StepUntil(1.0);
    EXPECT_NEAR(alpha, 1, 0.05f);
    StepUntil(2.1);
    EXPECT_EQ(alpha, 1);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

// A frame longer than a loop must still finish each loop it passes, not skip its step callbacks.
TEST_F(TweenFixture, ALongFrameCrossesEveryLoopItPasses) {
    int steps = 0;
    float value = 0;
    Tweens::Float(0, 1, 0.1f, [&](float v) { value = v; })
        .SetLoops(5, ELoopType::Restart)
        .OnStepComplete([&] { ++steps; });
    clock.Advance(0.3);  // one frame of the maximum length
    Step();
    EXPECT_EQ(steps, 3);
    Step(20);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(value, 1);
}

}  // namespace
}  // namespace tweentest
