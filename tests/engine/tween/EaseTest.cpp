#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"

namespace {

using engine::EEase;

struct EaseCase {
    EEase ease;
    float at;
    float expected;
};

// Middle values worked out by hand from each curve's formula.
const EaseCase CASES[] = {
    {EEase::Linear, 0.5f, 0.5f},         {EEase::Linear, 0.2f, 0.2f},
    {EEase::InSine, 0.5f, 0.292893f},    {EEase::OutSine, 0.5f, 0.707107f},
    {EEase::InOutSine, 0.5f, 0.5f},      {EEase::InOutSine, 0.25f, 0.146447f},
    {EEase::InQuad, 0.5f, 0.25f},        {EEase::OutQuad, 0.5f, 0.75f},
    {EEase::InOutQuad, 0.25f, 0.125f},   {EEase::InOutQuad, 0.75f, 0.875f},
    {EEase::InCubic, 0.5f, 0.125f},      {EEase::OutCubic, 0.5f, 0.875f},
    {EEase::InOutCubic, 0.25f, 0.0625f}, {EEase::InOutCubic, 0.5f, 0.5f},
    {EEase::InBack, 0.5f, -0.0876975f},  {EEase::OutBack, 0.5f, 1.0876975f},
    {EEase::InOutBack, 0.5f, 0.5f},      {EEase::InOutBack, 0.25f, -0.0996818f},
    {EEase::OutBounce, 0.5f, 0.765625f}, {EEase::OutBounce, 0.2f, 0.3025f},
    {EEase::InBounce, 0.5f, 0.234375f},  {EEase::OutElastic, 0.5f, 1.015625f},
    {EEase::InExpo, 0.5f, 0.03125f},     {EEase::OutCirc, 0.5f, 0.866025f},
};

TEST(EaseTest, MiddleValuesFollowEachCurve) {
    for (const EaseCase& c : CASES)
        EXPECT_NEAR(engine::Ease::Evaluate(c.ease, c.at), c.expected, 1e-5f)
            << engine::Ease::Name(c.ease) << " at " << c.at;
}

// A finished tween must land exactly on its end value, whatever the curve, and input outside 0..1
// (a position overshooting by float noise) must not leak out as an overshoot.
TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (int e = static_cast<int>(EEase::Linear); e <= static_cast<int>(EEase::InOutBounce); ++e) {
        auto ease = static_cast<EEase>(e);
        SCOPED_TRACE(std::string(engine::Ease::Name(ease)));
        EXPECT_EQ(engine::Ease::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(engine::Ease::Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(engine::Ease::Evaluate(ease, -0.1f), 0.0f);
        EXPECT_EQ(engine::Ease::Evaluate(ease, 1.0001f), 1.0f);
        EXPECT_NE(engine::Ease::Name(ease), "?");
    }
}

}  // namespace
