#include "engine/audio/AudioClips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/platform/Assets.h"

#include "tests/engine/audio/AudioFixture.h"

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
            ADD_FAILURE() << b.samples << " samples, " << b.channels << " channels, " << b.frequency << " Hz accepted";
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

// A back-end that needs samples, as a sound device does.
class LoudBackend final : public engine::IAudioBackend {
public:
    void Play(engine::VoiceId, const engine::AudioClipPtr&, const engine::VoiceSettings&) override {}
    void Stop(engine::VoiceId) override {}
    void SetPaused(engine::VoiceId, bool) override {}
    void SetGain(engine::VoiceId, float) override {}
    bool PlaysAloud() const override { return true; }
};

struct Described {
    engine::SynthSound sound;
    int sampleRate = 0;
};

// Every asset sound, read from its description here.
std::vector<Described> DescribedAssetSounds() {
    std::vector<Described> out;
    for (const char* file : {"sounds/music.json", "sounds/sfx.json"}) {
        auto text = engine::Assets::ReadText(file);
        if (!text) {
            ADD_FAILURE() << "cannot read " << file;
            continue;
        }
        engine::SynthBank bank = engine::Synth::ParseBank(*text, file);
        for (const engine::SynthSound& sound : bank.sounds) out.push_back({sound, bank.sampleRate});
    }
    return out;
}

const Described& Find(const std::vector<Described>& sounds, const std::string& name) {
    auto found = std::find_if(sounds.begin(), sounds.end(), [&](const Described& d) { return d.sound.name == name; });
    if (found == sounds.end()) throw std::out_of_range("no sound " + name);
    return *found;
}

// Nothing can hear a recording back-end: the sounds are timed and logged without a sample being made,
// and the first real read renders the same samples as an eager render.
TEST_F(AudioClipsTest, AssetSoundsRenderNoSamplesForARecorder) {
    AudioClips::LoadAssetSounds();
    const auto described = DescribedAssetSounds();
    ASSERT_EQ(AudioClips::Library().Count(), described.size());
    for (const Described& d : described) {
        auto clip = AudioClips::Load(d.sound.name);
        ASSERT_TRUE(clip) << d.sound.name;
        EXPECT_FALSE(clip->HasSamples()) << d.sound.name;
        EXPECT_EQ(clip->SampleFrames(), engine::Synth::FramesOf(d.sound, d.sampleRate)) << d.sound.name;
        EXPECT_EQ(clip->Frequency(), d.sampleRate) << d.sound.name;
    }
    const Described& button = Find(described, "sfx_Button");
    EXPECT_EQ(AudioClips::Load("sfx_Button")->Data(), engine::Synth::RenderSamples(button.sound, button.sampleRate, {}));
}

// A back-end that plays aloud gets every sound rendered ahead, off the main thread, in either order of
// setting it and loading the sounds.
TEST_F(AudioClipsTest, AssetSoundsAreRenderedAheadForABackendThatPlaysAloud) {
    const auto described = DescribedAssetSounds();
    const Described& music = Find(described, "bgm_Battle");
    const auto expectedMusic = engine::Synth::RenderSamples(music.sound, music.sampleRate, {});
    for (bool backendFirst : {true, false}) {
        SCOPED_TRACE(backendFirst ? "back-end set before loading" : "back-end set after loading");
        AudioClips::Clear();
        engine::AudioSystem::SetBackend(nullptr);
        if (backendFirst) engine::AudioSystem::SetBackend(std::make_unique<LoudBackend>());
        AudioClips::LoadAssetSounds();
        if (!backendFirst) engine::AudioSystem::SetBackend(std::make_unique<LoudBackend>());
        AudioClips::WaitForRenderAhead();
        for (const Described& d : described) EXPECT_TRUE(AudioClips::Load(d.sound.name)->HasSamples()) << d.sound.name;
        EXPECT_EQ(AudioClips::Load("bgm_Battle")->Data(), expectedMusic);
    }
}

}  // namespace
}  // namespace audiotest
