/*
 * Checks the named colour table, the random colours, the brightness steps and the blend modes of
 * ColorHelper. Most tests run a table of cases and compare each result with a value worked out by
 * hand. The random ones instead replay the engine's generator: they seed it, draw the expected
 * numbers themselves, seed it again with the same value and then call the helper. That generator
 * is shared state, so a draw added between seeding and the call would break the match.
 */
#include "framework/Helper/ColorHelper.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace Oxbrace {
namespace {

using Mode = ColorHelper::ColoringMode;

// Compares channel by channel with a small tolerance, because sums and products of floats such as
// 0.2 and 0.4 need not be bit-equal to the written decimals. The text in what names the failing
// case.
void ExpectColorNear(engine::Color actual, engine::Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

TEST(ColorHelper, NamedColoursByIndex) {
    struct Case {
        int index;
        engine::Color expected;
    };
    // The indices take in both ends of the table and places between them. An entry added or lost
    // before one of these indices would shift it and fail that case.
    const Case cases[] = {
        {0, engine::Color::FromBytes(0xF0, 0xF8, 0xFF)},    // AliceBlue
        {7, engine::Color(0, 0, 0, 1)},                     // Black
        {50, engine::Color::FromBytes(128, 128, 128)},      // Gray, the web's and not the X11 one
        {51, engine::Color::FromBytes(0, 128, 0)},          // Green
        {66, engine::Color::FromBytes(0xFA, 0xFA, 0xD2)},   // LightGoldenodYellow
        {113, engine::Color(1, 0, 0, 1)},                   // Red
        {136, engine::Color(1, 1, 1, 1)},                   // White
        {139, engine::Color::FromBytes(0x9A, 0xCD, 0x32)},  // YellowGreen
    };
    for (const Case& c : cases) {
        engine::Color color;
        EXPECT_EQ(ColorHelper::GetColorAt(c.index), c.expected) << c.index;
        EXPECT_TRUE(ColorHelper::TryGetColorAt(c.index, color)) << c.index;
        EXPECT_EQ(color, c.expected) << c.index;
    }
    EXPECT_EQ(ColorHelper::GetColorAt(50), ColorHelper::Gray);
    EXPECT_EQ(ColorHelper::Aqua, ColorHelper::Cyan);
    // Each entry must be fully opaque, including those not listed in the cases above.
    for (int i = 0; i < ColorHelper::NAMED_COLOR_COUNT; ++i) EXPECT_EQ(ColorHelper::GetColorAt(i).a, 1) << i;
}

TEST(ColorHelper, IndicesOutsideTheTableGiveWhite) {
    // The last value is the smallest int. It is written as a subtraction because 2147483648 does
    // not fit an int, so its negation would have a wider type and the braced list would no longer
    // have one element type.
    for (int index : {-1, 140, 1000, -2147483647 - 1}) {
        // Starts as transparent black, so the last check shows that a failed lookup still writes
        // white to its output instead of leaving it untouched.
        engine::Color color(0, 0, 0, 0);
        EXPECT_EQ(ColorHelper::GetColorAt(index), ColorHelper::White) << index;
        EXPECT_FALSE(ColorHelper::TryGetColorAt(index, color)) << index;
        EXPECT_EQ(color, ColorHelper::White) << index;
    }
}

TEST(ColorHelper, RandomColoursComeFromTheSeededGenerator) {
    engine::Random::InitState(99);
    const int index = engine::Random::Range(0, 140);
    engine::Random::InitState(99);
    EXPECT_EQ(ColorHelper::RandomColor(), ColorHelper::GetColorAt(index));

    const engine::Color lo(0, 0.2f, 0.4f, 0.6f), hi(0.1f, 0.3f, 0.5f, 0.7f);
    engine::Random::InitState(99);
    // Each draw moves the generator on, so they are separate statements in r, g, b, a order.
    // Written as arguments of one constructor call, they could be evaluated in a different order.
    const float r = engine::Random::Range(lo.r, hi.r);
    const float g = engine::Random::Range(lo.g, hi.g);
    const float b = engine::Random::Range(lo.b, hi.b);
    const float a = engine::Random::Range(lo.a, hi.a);
    engine::Random::InitState(99);
    EXPECT_EQ(ColorHelper::GetRandomColor(ColorHelper::Red, lo, hi), engine::Color(r, g, b, a))
        << "drawn r, g, b, a in order; the first argument takes no part";
}

TEST(ColorHelper, BrightnessStepsAreUnclampedAndKeepAlpha) {
    struct Case {
        engine::Color in;
        float offset;
    };
    // The second case goes up to 1.5 and the third down to -0.2, so a clamp to the 0 to 1 range
    // would fail them. Alpha is expected back without the offset.
    const Case cases[] = {{{0.5f, 0.25f, 0, 0.3f}, 0.1f}, {{1, 1, 1, 1}, 0.5f}, {{0, 0, 0, 0.5f}, -0.2f}};
    for (const Case& c : cases) {
        const engine::Color shifted = ColorHelper::GetColorWithBrightnessOffset(c.in, c.offset);
        ExpectColorNear(shifted, {c.in.r + c.offset, c.in.g + c.offset, c.in.b + c.offset, c.in.a}, "offset");
    }
    // The step is 0.0625 per channel: 0.5 becomes 0.5625 when lighter and 0.4375 when darker, and
    // a darker 0 goes below zero.
    ExpectColorNear(ColorHelper::GetLighterColor({1, 0.5f, 0, 0.2f}), {1.0625f, 0.5625f, 0.0625f, 0.2f},
                    "lighter");
    ExpectColorNear(ColorHelper::GetDarkerColor({1, 0.5f, 0, 0.2f}), {0.9375f, 0.4375f, -0.0625f, 0.2f},
                    "darker");
}

TEST(ColorHelper, ColorizeBlendsTowardTheColouredVersion) {
    const engine::Color o(0.2f, 0.4f, 0.6f, 0.8f);
    const engine::Color t(0.6f, 0.5f, 1.0f, 0.5f);
    struct Case {
        const char* what;
        Mode mode;
        float lerp;
        engine::Color expected;
    };
    // The expected colour lies between the original and its coloured version, by a factor held to
    // 0 to 1. Half way to Replace, red goes from 0.2 toward 0.6 and stops at 0.4, and alpha from
    // 0.8 toward 0.5 stops at 0.65. Multiply and Add work on alpha too: 0.8 * 0.5 = 0.4 and 0.8 +
    // 0.5 = 1.3.
    const Case cases[] = {
        {"replace, half way", Mode::Replace, 0.5f, {0.4f, 0.45f, 0.8f, 0.65f}},
        {"replace", Mode::Replace, 1, t},
        {"replace keeping alpha", Mode::ReplaceKeepAlpha, 1, {0.6f, 0.5f, 1.0f, 0.8f}},
        {"multiply", Mode::Multiply, 1, {0.12f, 0.2f, 0.6f, 0.4f}},
        {"add, unclamped", Mode::Add, 1, {0.8f, 0.9f, 1.6f, 1.3f}},
        {"lerp above 1 is 1", Mode::Add, 3, {0.8f, 0.9f, 1.6f, 1.3f}},
        {"lerp below 0 is 0", Mode::Add, -2, o},
        {"unknown mode colours toward white", static_cast<Mode>(7), 1, {1, 1, 1, 1}},
        // Tint keeps the original's brightness and takes the target's hue and saturation.
        {"tint grey with red", Mode::Tint, 1, {0.6f, 0, 0, 0.4f}},
    };
    for (const Case& c : cases) {
        // Tint gets its own inputs. The grey has brightness 0.6 and no saturation, so pure red
        // must come out as 0.6, 0, 0, while the alphas multiply to 0.8 * 0.5 = 0.4.
        const engine::Color original = c.mode == Mode::Tint ? engine::Color(0.6f, 0.6f, 0.6f, 0.8f) : o;
        const engine::Color target = c.mode == Mode::Tint ? engine::Color(1, 0, 0, 0.5f) : t;
        ExpectColorNear(ColorHelper::Colorize(original, target, c.mode, c.lerp), c.expected, c.what);
    }
    // A factor of 0 must return the original exactly in each mode, even the unnamed one, hence the
    // comparison without tolerance.
    for (Mode mode :
         {Mode::Tint, Mode::Multiply, Mode::Replace, Mode::ReplaceKeepAlpha, Mode::Add, static_cast<Mode>(7)})
        EXPECT_EQ(ColorHelper::Colorize(o, t, mode, 0), o) << static_cast<int>(mode);
}

TEST(ColorHelper, TintFollowsTheTargetHueAroundTheWheel) {
    // Targets of every sector of the hue wheel, tinted onto a full-brightness grey, give the target
    // back; onto a half-brightness grey, the target at half value.
    const engine::Color targets[] = {
        {1, 0.5f, 0, 1}, {0.5f, 1, 0, 1}, {0, 1, 0.5f, 1}, {0, 0.5f, 1, 1},
        {0.5f, 0, 1, 1}, {1, 0, 0.5f, 1}, {1, 1, 1, 1},
    };
    // The first six hues lie at 30, 90, 150, 210, 270 and 330 degrees, the middle of each
    // 60-degree sector, and white covers zero saturation. On the half grey, 1, 0.5, 0 becomes 0.5,
    // 0.25, 0.
    for (const engine::Color& target : targets) {
        ExpectColorNear(ColorHelper::Colorize({1, 1, 1, 1}, target, Mode::Tint, 1), target, "full");
        ExpectColorNear(ColorHelper::Colorize({0.5f, 0.5f, 0.5f, 1}, target, Mode::Tint, 1),
                        {target.r * 0.5f, target.g * 0.5f, target.b * 0.5f, 1}, "half");
    }
}

}  // namespace
}  // namespace Oxbrace
