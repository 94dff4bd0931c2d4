/*
 * Checks the promises of Random's ranges: integers leave out the upper bound, floats include both
 * ends, and a seed fixes the sequence. The generator is shared static state, so each test seeds it
 * before drawing and does not depend on the draws of another.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace coretest {
namespace {

using engine::Random;

TEST(Random, IntegerRangeCoversItsLowerBoundButNeverItsUpper) {
    struct IntRange {
        int min, max;
    };
    // {7, 8} holds a single value. The negative ranges would expose rounding towards zero.
    const IntRange ranges[] = {{0, 3}, {-2, 2}, {7, 8}, {-5, -1}};
    Random::InitState(2024);
    for (const IntRange& r : ranges) {
        SCOPED_TRACE(testing::Message() << "[" << r.min << ", " << r.max << ")");
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(r.min, r.max);
            ASSERT_GE(v, r.min);
            ASSERT_LT(v, r.max);
            seen.insert(v);
        }
        // All draws lie in range, so the count of distinct values settles it: {-2, 2} must give
        // the four values -2 to 1.
        EXPECT_EQ(seen.size(), static_cast<size_t>(r.max - r.min)) << "every value turns up";
    }
    EXPECT_EQ(Random::Range(4, 4), 4) << "an empty range gives its lower bound";
    EXPECT_EQ(Random::Range(4, 1), 4);
}

// With these seeds the draw after `skip` others is the generator's largest or smallest float step, so
// the ends of a float range are reached exactly, not merely approached.
struct EndDraw {
    uint32_t seed;
    unsigned long long skip;
    bool upper;
};
const EndDraw END_DRAWS[] = {{10694, 745, true}, {12837, 620, false}};

TEST(Random, FloatRangeReachesBothEndsAndNeverLeavesThem) {
    struct FloatRange {
        float min, max;
    };
    const FloatRange ranges[] = {{0, 1}, {3.3f, 7.9f}, {-0.7f, 0.3f}, {-2.5f, -0.1f}, {0.1f, 0.7f}};
    for (const FloatRange& r : ranges) {
        SCOPED_TRACE(testing::Message() << "[" << r.min << ", " << r.max << "]");
        for (const EndDraw& end : END_DRAWS) {
            Random::InitState(end.seed);
            // Steps the generator past `skip` raw outputs so that Range uses the chosen one. The
            // pairs fit this generator alone; another would need new ones.
            Random::Generator().discard(end.skip);
            // Compared exactly, because in floats min + (max - min) need not round back to max.
            EXPECT_EQ(Random::Range(r.min, r.max), end.upper ? r.max : r.min);
        }
        Random::InitState(99);
        for (int i = 0; i < 5000; ++i) {
            float v = Random::Range(r.min, r.max);
            ASSERT_GE(v, r.min);
            ASSERT_LE(v, r.max);
        }
    }
    Random::InitState(END_DRAWS[0].seed);
    Random::Generator().discard(END_DRAWS[0].skip);
    // Value can return exactly 1, so code that scales it to an index must allow for that.
    EXPECT_EQ(Random::Value(), 1.0f);
}

TEST(Random, TheSameSeedRepeatsTheSameSequence) {
    // Mixes three kinds of draw, so a change in how much each takes from the generator alters the
    // sequence too.
    auto draw = [](uint32_t seed) {
        Random::InitState(seed);
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
            values.push_back(Random::Range(-1.0f, 1.0f));
            values.push_back(Random::Value());
        }
        return values;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

}  // namespace
}  // namespace coretest
