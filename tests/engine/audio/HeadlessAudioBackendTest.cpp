#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/HeadlessAudioBackend.h"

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

}  // namespace
