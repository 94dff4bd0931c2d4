#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/audio/OutputLimiter.h"

namespace {

using engine::OutputLimiter;

constexpr int RATE = 44100;

// Interleaved stereo frames of a tone that swells from `quiet` to `loud` peaks and back.
std::vector<float> Swell(float quiet, float loud, float seconds) {
    const size_t frames = static_cast<size_t>(seconds * RATE);
    std::vector<float> out(frames * 2);
    for (size_t f = 0; f < frames; ++f) {
        const float t = static_cast<float>(f) / RATE;
        const float envelope = quiet + (loud - quiet) * std::sin(3.14159265f * t / seconds);
        const float wave = std::sin(2 * 3.14159265f * 440 * t) + 0.4f * std::sin(2 * 3.14159265f * 1210 * t);
        out[2 * f] = envelope * wave / 1.4f;
        out[2 * f + 1] = -out[2 * f];
    }
    return out;
}

// What fits under the ceiling leaves as it came, only later by the look-ahead; a swell far over full
// scale (a volley of hits) leaves under the ceiling, with its waves rounded, never cut flat.
TEST(OutputLimiterTest, QuietMixPassesUnchangedAndLoudOnesStayUnderTheCeilingInShape) {
    OutputLimiter quiet(RATE, 2);
    const std::vector<float> soft = Swell(0.1f, 0.8f, 0.5f);
    std::vector<float> out = soft;
    quiet.Process(out);
    const size_t lag = static_cast<size_t>(quiet.LookAheadFrames()) * 2;
    ASSERT_GT(lag, 0u);
    for (size_t i = 0; i < lag; ++i) ASSERT_EQ(out[i], 0.0f) << i;
    for (size_t i = lag; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], soft[i - lag]) << i;

    OutputLimiter loud(RATE, 2);
    std::vector<float> burst = Swell(0.2f, 4.0f, 0.5f);
    loud.Process(burst);
    float peak = 0;
    int flatRun = 0, longestFlat = 0;
    for (size_t i = 2; i < burst.size(); i += 2) {
        peak = std::max(peak, std::fabs(burst[i]));
        flatRun = std::fabs(burst[i]) > 0.5f && burst[i] == burst[i - 2] ? flatRun + 1 : 0;
        longestFlat = std::max(longestFlat, flatRun);
    }
    EXPECT_LE(peak, OutputLimiter::CEILING * 1.0001f);
    EXPECT_GT(peak, 0.8f * OutputLimiter::CEILING) << "turned down far more than needed";
    EXPECT_LT(longestFlat, 2) << "the tops are cut flat";
}

// The gain follows the mix without steps: from one frame to the next it moves by a small share only,
// also when a loud hit lands on a quiet hum.
TEST(OutputLimiterTest, TheGainMovesSmoothlyWhenAHitLandsOnAQuietMix) {
    OutputLimiter limiter(RATE, 1);
    std::vector<float> in(RATE / 10, 0.1f);
    for (size_t f = RATE / 20; f < in.size(); ++f) in[f] = 3.0f;  // a step to three times full scale
    std::vector<float> out = in;
    limiter.Process(out);
    const size_t lag = static_cast<size_t>(limiter.LookAheadFrames());
    float largestStep = 0;
    for (size_t f = lag + 1; f < out.size(); ++f) {
        const float before = out[f - 1] / in[f - lag - 1];
        const float now = out[f] / in[f - lag];
        largestStep = std::max(largestStep, std::fabs(now - before));
        ASSERT_LE(std::fabs(out[f]), OutputLimiter::CEILING * 1.0001f) << f;
    }
    EXPECT_LT(largestStep, 0.05f);
}

TEST(OutputLimiterTest, ARateOrChannelCountBelowOneIsRefused) {
    EXPECT_THROW(OutputLimiter(0, 2), std::invalid_argument);
    EXPECT_THROW(OutputLimiter(RATE, 0), std::invalid_argument);
}

}  // namespace
