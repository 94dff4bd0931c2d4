/*
 * Checks how samples become an AudioClip and how AudioClips hands clips out by address. Requests
 * made with LoadAsync finish when the fixture steps a frame, unless the clip is already in memory,
 * whereas Load answers at once. The registry is global, and AudioFixture clears it around each
 * test.
 */
#include "engine/audio/AudioClips.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "tests/engine/audio/AudioFixture.h"

namespace audiotest {
namespace {

using engine::AudioClip;
using engine::AudioClips;

TEST(AudioClipTest, LayoutAndConversion) {
    const std::vector<int16_t> pcm = {0, 16384, -32768, 32767};
    // Four interleaved samples over 2 channels make 2 sample frames, which last 0.5 s at 4 Hz.
    auto clip = AudioClip::FromInt16("stereo", pcm, 2, 4);
    EXPECT_EQ(clip->SampleFrames(), 2u);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    // Samples are divided by 32768, so 16384 becomes 0.5 and the lowest value exactly -1.
    EXPECT_FLOAT_EQ(clip->Data()[1], 0.5f);
    EXPECT_FLOAT_EQ(clip->Data()[2], -1.0f);

    struct Bad {
        size_t samples;
        int channels;
        int frequency;
    };
    // No samples at all, counts that do not fill whole frames (3 over 2 channels, 4 over 3), and a
    // frequency of zero.
    for (Bad b : {Bad{0, 1, 8000}, Bad{3, 2, 8000}, Bad{4, 3, 8000}, Bad{4, 1, 0}}) {
        try {
            AudioClip::FromFloat("broken", std::vector<float>(b.samples), b.channels, b.frequency);
            ADD_FAILURE() << b.samples << " samples, " << b.channels << " channels, " << b.frequency << " Hz accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("'broken'"), std::string::npos) << e.what();
        }
    }
}

class AudioClipsTest : public AudioFixture {};

// The first load of an address arrives a frame later, as from disk; after that it is in memory.
TEST_F(AudioClipsTest, LoadingByAddressCompletesOnTheNextFrameThenFromMemory) {
    AudioClips::Register(Clip("sfx_Ping", 0.1f));
    auto first = AudioClips::LoadAsync("sfx_Ping");
    EXPECT_FALSE(first.IsDone());
    Frame();
    ASSERT_TRUE(first.IsDone());
    ASSERT_TRUE(first.Result());
    EXPECT_EQ(first.Result()->Name(), "sfx_Ping");

    auto second = AudioClips::LoadAsync("sfx_Ping");
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(second.Result(), first.Result());
    EXPECT_EQ(AudioClips::Load("sfx_Ping"), first.Result()) << "a path load is synchronous";
}

TEST_F(AudioClipsTest, AMissingAddressCompletesWithNothingAndSaysWhichOnce) {
    ErrorCatcher catcher;
    auto a = AudioClips::LoadAsync("sfx_Nowhere");
    auto b = AudioClips::LoadAsync("sfx_Nowhere");
    Frame();
    ASSERT_TRUE(a.IsDone() && b.IsDone());
    EXPECT_EQ(a.Result(), nullptr);
    EXPECT_EQ(b.Result(), nullptr);
    // Both requests were made before the frame ran, yet the address is reported a single time.
    ASSERT_EQ(catcher.errors.size(), 1u);
    EXPECT_NE(catcher.errors[0].find("'sfx_Nowhere'"), std::string::npos) << catcher.errors[0];
    EXPECT_EQ(AudioClips::Load("sfx_Nowhere"), nullptr);
}

}  // namespace
}  // namespace audiotest
