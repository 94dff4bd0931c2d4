#include <gtest/gtest.h>

#include <stop_token>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/audio/OutputLimiter.h"
#include "engine/core/Time.h"

namespace {

using engine::HeadlessAudioBackend;

// A full record makes room by forgetting finished voices, oldest first, and keeps the ones still
// playing (the music that started the run) and every recent one.
TEST(HeadlessAudioBackendTest, AFullRecordForgetsTheOldestFinishedVoicesAndKeepsThePlayingOnes) {
    HeadlessAudioBackend backend;
    auto clip = engine::AudioClip::FromFloat("tick", std::vector<float>(8, 0.0f), 1, 8000);
    backend.Play(1, clip, {});  // music: plays all along
    engine::VoiceId id = 1;
    while (backend.Voices().size() < HeadlessAudioBackend::MAX_VOICES) {
        backend.Play(++id, clip, {});
        backend.Stop(id);
    }
    const engine::VoiceId lastBeforeFull = id;
    for (int i = 0; i < 3 * static_cast<int>(HeadlessAudioBackend::MAX_VOICES); ++i) {
        backend.Play(++id, clip, {});
        backend.Stop(id);
        ASSERT_LE(backend.Voices().size(), HeadlessAudioBackend::MAX_VOICES);
    }
    ASSERT_NE(backend.Find(1), nullptr);
    EXPECT_TRUE(backend.Find(1)->playing);
    EXPECT_EQ(backend.Find(2), nullptr);
    EXPECT_EQ(backend.Find(lastBeforeFull), nullptr);
    // The newest ones, in start order and without gaps, behind the music.
    const auto& voices = backend.Voices();
    EXPECT_GE(voices.size(), HeadlessAudioBackend::MAX_VOICES - HeadlessAudioBackend::FORGOTTEN_AT_ONCE);
    EXPECT_EQ(voices.front().id, 1u);
    for (size_t i = 2; i < voices.size(); ++i) EXPECT_EQ(voices[i].id, voices[i - 1].id + 1);
    EXPECT_EQ(voices.back().id, id);

    // Only playing voices left: the oldest of them go.
    HeadlessAudioBackend looping;
    for (engine::VoiceId v = 1; v <= HeadlessAudioBackend::MAX_VOICES + 1; ++v) looping.Play(v, clip, {});
    EXPECT_EQ(looping.Find(1), nullptr);
    ASSERT_NE(looping.Find(HeadlessAudioBackend::MAX_VOICES + 1), nullptr);
    EXPECT_LE(looping.Voices().size(), HeadlessAudioBackend::MAX_VOICES);
}

// The mixdown sounds each voice from its start to its stop at the device's headroom of its gain, sums the
// voices that meet, and limits what would pass the ceiling.
TEST(HeadlessAudioBackendTest, TheMixdownSumsTheVoicesWhereTheyMeetUnderTheCeiling) {
    engine::ManualClock clock;
    engine::Time::Reset();
    engine::Time::SetClock(&clock);
    constexpr int RATE = HeadlessAudioBackend::MIX_FREQUENCY;
    auto level = [](const char* name, float value) {  // a second of a steady level
        return engine::AudioClip::FromFloat(name, std::vector<float>(RATE, value), 1, RATE);
    };
    HeadlessAudioBackend backend;
    engine::Time::BeginFrame();
    auto frameAt = [&](double seconds) {
        for (int i = 0; i < 200 && engine::Time::UnscaledSeconds() < seconds - 1e-9; ++i) {
            clock.Advance(1.0 / 60);
            engine::Time::BeginFrame();
        }
    };
    frameAt(0.5);
    backend.Play(1, level("low", 0.4f), {0.5f, 1, false});  // sounds from 0.5 s for its second
    frameAt(1.0);
    backend.Play(2, level("high", 0.8f), {1.0f, 1, false});
    frameAt(1.25);
    backend.Stop(2);
    frameAt(2.0);
    for (int i = 0; i < 10; ++i) backend.Play(10 + i, level("hit", 0.9f), {1.0f, 1, false});
    // A clip whose samples nobody has made yet is made for the mix and left as it was.
    auto lazy = engine::AudioClip::Deferred("lazy", RATE, 1, RATE,
                                            [](std::stop_token) { return std::vector<float>(RATE, 0.5f); });
    backend.Play(20, lazy, {1.0f, 1, false});

    const std::vector<float> mix = backend.Mixdown(0, 2.5);
    ASSERT_EQ(mix.size(), static_cast<size_t>(2.5 * RATE) * 2);
    auto at = [&](double seconds) { return mix[static_cast<size_t>(seconds * RATE) * 2 + 1]; };
    constexpr float HEADROOM = engine::OutputLimiter::VOICE_HEADROOM;
    EXPECT_EQ(at(0.25), 0.0f);
    EXPECT_NEAR(at(0.75), 0.4f * 0.5f * HEADROOM, 1e-4f);
    EXPECT_NEAR(at(1.1), (0.4f * 0.5f + 0.8f) * HEADROOM, 1e-4f);
    EXPECT_NEAR(at(1.4), 0.4f * 0.5f * HEADROOM, 1e-4f) << "the stopped voice sounds on";
    EXPECT_EQ(at(1.75), 0.0f) << "the first voice outlasts its clip";
    EXPECT_NEAR(at(2.25), engine::OutputLimiter::CEILING, 1e-3f) << "ten hits at once pass the ceiling";
    EXPECT_FALSE(lazy->HasSamples());
    engine::Time::SetClock(nullptr);
    engine::Time::Reset();
}

}  // namespace
