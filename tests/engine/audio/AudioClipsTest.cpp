#include "engine/audio/AudioClips.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/audio/Synth.h"

#include "tests/engine/audio/AudioFixture.h"
#include "tests/engine/audio/SoundDescriptions.h"

namespace audiotest {
namespace {

using engine::AudioClip;
using engine::AudioClips;

TEST(AudioClipTest, LayoutAndConversion) {
    const std::vector<int16_t> pcm = {0, 16384, -32768, 32767};
    auto clip = AudioClip::FromInt16("stereo", pcm, 2, 4);
    EXPECT_EQ(clip->SampleFrames(), 2u);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    EXPECT_FLOAT_EQ(clip->Data()[1], 0.5f);
    EXPECT_FLOAT_EQ(clip->Data()[2], -1.0f);

    struct Bad {
        size_t samples;
        int channels;
        int frequency;
    };
    for (Bad b : {Bad{0, 1, 8000}, Bad{3, 2, 8000}, Bad{4, 3, 8000}, Bad{4, 1, 0}}) {
        try {
            AudioClip::FromFloat("broken", std::vector<float>(b.samples), b.channels, b.frequency);
            ADD_FAILURE() << b.samples << " samples, " << b.channels << " channels, " << b.frequency
                          << " Hz accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("'broken'"), std::string::npos) << e.what();
        }
    }
}

// A deferred clip is timed from its description; its samples are made once, by the first read.
TEST(AudioClipTest, DeferredSamplesAreRenderedOnceOnFirstRead) {
    int renders = 0;
    auto clip = AudioClip::Deferred("later", 4, 2, 8, [&renders](std::stop_token) {
        ++renders;
        return std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
    });
    EXPECT_EQ(clip->SampleFrames(), 4u);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    EXPECT_FALSE(clip->HasSamples());
    EXPECT_EQ(renders, 0);
    EXPECT_FLOAT_EQ(clip->Data()[7], 0.8f);
    EXPECT_FLOAT_EQ(clip->Data()[0], 0.1f);
    EXPECT_TRUE(clip->HasSamples());
    EXPECT_EQ(renders, 1);

    // A render that is told to stop leaves the clip as it was, for the next read to render.
    std::stop_source stopped;
    stopped.request_stop();
    auto cut = AudioClip::Deferred("cut", 1, 1, 8, [&renders](std::stop_token stop) {
        ++renders;
        return stop.stop_requested() ? std::vector<float>{} : std::vector<float>{0.25f};
    });
    cut->Prepare(stopped.get_token());
    EXPECT_FALSE(cut->HasSamples());
    EXPECT_FLOAT_EQ(cut->Data()[0], 0.25f);

    auto wrong = AudioClip::Deferred("short", 3, 1, 8, [](std::stop_token) { return std::vector<float>{0}; });
    EXPECT_THROW(wrong->Data(), std::logic_error);
    EXPECT_THROW(AudioClip::Deferred("empty", 0, 1, 8, [](std::stop_token) { return std::vector<float>{}; }),
                 std::invalid_argument);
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

// A back-end that needs samples, as a sound device does.
class LoudBackend final : public engine::IAudioBackend {
public:
    void Play(engine::VoiceId, const engine::AudioClipPtr&, const engine::VoiceSettings&) override {}
    void Stop(engine::VoiceId) override {}
    void SetPaused(engine::VoiceId, bool) override {}
    void SetGain(engine::VoiceId, float) override {}
    bool PlaysAloud() const override { return true; }
};

// Nothing can hear a recording back-end: the sounds are timed and logged without a sample being made,
// and the first real read renders the same samples as an eager render.
TEST_F(AudioClipsTest, AssetSoundsRenderNoSamplesForARecorder) {
    AudioClips::LoadAssetSounds();
    const auto described = ReadDescriptions();
    ASSERT_EQ(AudioClips::Library().Count(), described.size());
    for (const auto& [name, d] : described) {
        auto clip = AudioClips::Load(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_FALSE(clip->HasSamples()) << name;
        EXPECT_NEAR(clip->Length(), d.seconds, 1.0f / static_cast<float>(d.sampleRate)) << name;
        EXPECT_EQ(clip->Frequency(), d.sampleRate) << name;
    }
    const Described& button = described.at("sfx_Button");
    EXPECT_EQ(AudioClips::Load("sfx_Button")->Data(),
              engine::Synth::RenderSamples(button.sound, button.sampleRate, {}));
}

// A back-end that plays aloud gets every sound rendered ahead, off the main thread, in either order of
// setting it and loading the sounds.
TEST_F(AudioClipsTest, AssetSoundsAreRenderedAheadForABackendThatPlaysAloud) {
    const auto described = ReadDescriptions();
    const Described& music = described.at("bgm_Battle");
    const auto expectedMusic = engine::Synth::RenderSamples(music.sound, music.sampleRate, {});
    for (bool backendFirst : {true, false}) {
        SCOPED_TRACE(backendFirst ? "back-end set before loading" : "back-end set after loading");
        AudioClips::Clear();
        engine::AudioSystem::SetBackend(nullptr);
        if (backendFirst) engine::AudioSystem::SetBackend(std::make_unique<LoudBackend>());
        AudioClips::LoadAssetSounds();
        if (!backendFirst) engine::AudioSystem::SetBackend(std::make_unique<LoudBackend>());
        AudioClips::WaitForRenderAhead();
        for (const auto& [name, d] : described) EXPECT_TRUE(AudioClips::Load(name)->HasSamples()) << name;
        EXPECT_EQ(AudioClips::Load("bgm_Battle")->Data(), expectedMusic);
    }
}

}  // namespace
}  // namespace audiotest
