/*
 * Drives sources frame by frame on the fixture's stepped clock and checks each step twice: in what
 * the source reports and in the voices the recording back-end was given. Most cases get a source
 * from MakeSource, start it, step an exact number of frames and look again. Frames matter to the
 * checks: a source's own setters show in the voice at once, while mixer and listener changes are
 * looked for after the next frame.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "tests/engine/audio/AudioFixture.h"

namespace audiotest {
namespace {

using engine::AudioListener;
using engine::AudioSource;
using engine::GameObject;
using engine::Time;

class AudioSourceTest : public AudioFixture {
protected:
    // Play on awake goes off before the clip is set, so the voices a test counts come from its own
    // calls.
    AudioSource& MakeSource(engine::AudioClipPtr clip, bool loop = false) {
        AudioSource& source = GameObject::Create("speaker").AddComponent<AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetClip(std::move(clip));
        source.SetLoop(loop);
        return source;
    }
    // The newest voice, which may be a one-shot. Something must have been started first, as back()
    // on an empty container is undefined.
    const engine::HeadlessAudioBackend::Voice& Last() const { return backend->Voices().back(); }
};

// The clip's clock is real time times the pitch: the time scale does not stretch it.
TEST_F(AudioSourceTest, AClipEndsAfterItsLengthOfRealTimeWhateverTheTimeScale) {
    struct Case {
        float timeScale;
        float pitch;
        int framesPlaying;  // 0.25 s clip at 1/64 s a frame
    };
    // Frames are 0.25 * 64 / pitch: at pitch 2 a frame covers 2/64 s of the clip, so 8 are enough,
    // and at 0.5 it takes 32.
    for (Case c : {Case{1, 1, 16}, Case{0, 1, 16}, Case{2.5f, 1, 16}, Case{1, 2, 8}, Case{1, 0.5f, 32}}) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale << ", pitch " << c.pitch);
        Time::SetTimeScale(c.timeScale);
        AudioSource& source = MakeSource(Clip("blip", 0.25f));
        source.SetPitch(c.pitch);
        source.Play();
        // Stops one frame short, to pin the end to an exact frame: at pitch 1 the clock stands at
        // 15/64 s, and the next frame reaches the full 16/64.
        Frames(c.framesPlaying - 1);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_FLOAT_EQ(source.PlaybackTime(), (c.framesPlaying - 1) * c.pitch / 64.0f);
        Frame();
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_FALSE(Last().playing);
        EXPECT_EQ(Last().clipName, "blip");
        EXPECT_FLOAT_EQ(Last().pitch, c.pitch);
        EXPECT_EQ(Last().stopFrame - Last().startFrame, c.framesPlaying);
    }
}

TEST_F(AudioSourceTest, ALoopWrapsAroundUntilStopped) {
    AudioSource& source = MakeSource(Clip("loop", 0.25f), true);
    source.Play();
    Frames(40);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.PlaybackTime(), 0.125f);  // 40/64 s into a quarter-second loop
    EXPECT_TRUE(Last().loop);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(Last().playing);
    // The loop has wrapped twice by now, yet it is still the one voice that Play started.
    EXPECT_EQ(backend->Voices().size(), 1u);
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginningAndWithoutAClipOnlyStops) {
    AudioSource& source = MakeSource(Clip("first", 1));
    source.Play();
    Frames(10);
    source.SetClip(Clip("second", 1));
    EXPECT_EQ(backend->Playing().back()->clipName, "first") << "a new clip waits for the next Play";
    source.Play();
    EXPECT_FLOAT_EQ(source.PlaybackTime(), 0);
    // The restart ends the old voice; without that, both clips would sound together.
    ASSERT_EQ(backend->Playing().size(), 1u);
    EXPECT_EQ(backend->Playing()[0]->clipName, "second");

    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(backend->Playing().empty());
}

TEST_F(AudioSourceTest, PauseHoldsTheClockAndTheVoice) {
    AudioSource& source = MakeSource(Clip("tune", 0.5f));
    source.Play();
    Frames(8);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    EXPECT_TRUE(Last().paused);
    // Far longer than the 32 frames of the clip, so a clock that ran on during the pause would
    // have ended it.
    Frames(100);
    EXPECT_FLOAT_EQ(source.PlaybackTime(), 0.125f);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(Last().paused);
    // 8 of the 32 frames were played before the pause, which leaves 24: after 23 the clip still
    // plays, and one more ends it.
    Frames(23);
    EXPECT_TRUE(source.IsPlaying());
    Frame();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, TheListenersPauseHoldsOnlySourcesThatDoNotIgnoreIt) {
    AudioSource& held = MakeSource(Clip("held", 0.5f));
    AudioSource& free = MakeSource(Clip("free", 0.5f));
    free.SetIgnoreListenerPause(true);
    held.Play();
    free.Play();
    // Set before any frame has passed, so the held source must stay at exactly 0. The 40 frames
    // that follow outlast the free clip's 32.
    AudioListener::SetPaused(true);
    Frames(40);
    EXPECT_TRUE(held.IsPlaying()) << "the listener's pause is not the source's own";
    EXPECT_FLOAT_EQ(held.PlaybackTime(), 0);
    // Voices are recorded in start order and the held source played first, so index 0 is its
    // voice.
    EXPECT_TRUE(backend->Find(backend->Voices()[0].id)->paused);
    EXPECT_FALSE(free.IsPlaying());
    AudioListener::SetPaused(false);
    Frame();
    EXPECT_FALSE(backend->Voices()[0].paused);
    EXPECT_FLOAT_EQ(held.PlaybackTime(), 1.0f / 64);
}

TEST_F(AudioSourceTest, TheBackEndHearsVolumeTimesGroupsTimesListener) {
    auto mixer = engine::AudioMixer::CreateDefault();
    AudioSource& source = MakeSource(Clip("hum", 5), true);
    source.SetOutputAudioMixerGroup(mixer->FindGroup("Music"));
    source.SetVolume(0.5f);
    source.Play();
    // Both groups start at 0 dB and the listener at full volume, so only the source's own 0.5
    // counts.
    EXPECT_FLOAT_EQ(Last().gain, 0.5f);

    // Mixer and listener changes reach a playing voice on the next frame.
    mixer->SetFloat("MusicVolume", -20);
    AudioListener::SetVolume(0.5f);
    Frame();
    EXPECT_FLOAT_EQ(Last().gain, 0.5f * 0.1f * 0.5f);

    source.SetIgnoreListenerVolume(true);
    // No frame is stepped here: the source's setter must reach the voice itself. Leaving out the
    // listener's 0.5 gives 0.5 * 0.1.
    EXPECT_FLOAT_EQ(Last().gain, 0.05f);
    source.SetMute(true);
    EXPECT_FLOAT_EQ(Last().gain, 0);
    source.SetMute(false);
    mixer->SetFloat("MusicVolume", -80);
    Frame();
    EXPECT_FLOAT_EQ(Last().gain, 0);
    EXPECT_TRUE(source.IsPlaying()) << "a silent group still plays";
}

TEST_F(AudioSourceTest, VolumeAndPitchAreKeptInRange) {
    AudioSource& source = MakeSource(nullptr);
    struct Case {
        float in, volume, pitch;
    };
    // NaN fails every comparison, so a plain clamp need not catch it. It must become silence for
    // the volume and normal speed for the pitch.
    for (Case c : {Case{-1, 0, AudioSource::MIN_PITCH}, Case{0.3f, 0.3f, 0.3f},
                   Case{7, 1, AudioSource::MAX_PITCH}, Case{std::nanf(""), 0, 1}}) {
        source.SetVolume(c.in);
        source.SetPitch(c.in);
        EXPECT_FLOAT_EQ(source.Volume(), c.volume) << c.in;
        EXPECT_FLOAT_EQ(source.Pitch(), c.pitch) << c.in;
    }
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsEverything) {
    AudioSource& a = MakeSource(Clip("a", 5), true);
    a.Play();
    a.PlayOneShot(Clip("shot", 5));
    a.gameObject().SetActive(false);
    // Covers the looping clip and the one-shot alike; both last 5 s, so neither could have ended
    // by itself.
    EXPECT_TRUE(backend->Playing().empty());
    a.Play();
    EXPECT_FALSE(a.IsPlaying()) << "an inactive source does not play";

    AudioSource& b = MakeSource(Clip("b", 5), true);
    b.Play();
    GameObject::Destroy(b.gameObject());
    // Silence is required by the frame after Destroy, not at the call itself.
    Frame();
    EXPECT_TRUE(backend->Playing().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheObjectIsEnabled) {
    GameObject& go = GameObject::Create("jukebox");
    // Inactive before the component is added, so the clip is in place when enabling starts it.
    // MakeSource is no use here, as it turns play on awake off.
    go.SetActive(false);
    AudioSource& source = go.AddComponent<AudioSource>();
    source.SetClip(Clip("intro", 1));
    EXPECT_TRUE(backend->Voices().empty());
    go.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapTheClipAndEndOnTheirOwn) {
    AudioSource& source = MakeSource(Clip("bed", 5), true);
    source.SetVolume(0.8f);
    source.Play();
    source.PlayOneShot(Clip("ping", 0.25f), 0.5f);
    source.PlayOneShot(Clip("ping", 0.25f), 0.5f);
    EXPECT_EQ(backend->Playing().size(), 3u);
    // Index 1 is the first ping, behind the bed. Its gain is the source's volume times the shot's
    // own: 0.8 * 0.5.
    EXPECT_FLOAT_EQ(backend->Playing()[1]->gain, 0.4f);
    // 16 frames are exactly the pings' 0.25 s, so both end here while the looping bed goes on.
    Frames(16);
    ASSERT_EQ(backend->Playing().size(), 1u);
    EXPECT_EQ(backend->Playing()[0]->clipName, "bed");
    EXPECT_TRUE(source.IsPlaying());
}

// A back-end swapped under a playing source must not be told about the old voices.
TEST_F(AudioSourceTest, ANewBackEndIgnoresVoicesOfTheOldOne) {
    AudioSource& source = MakeSource(Clip("old", 5), true);
    source.Play();
    auto fresh = std::make_unique<engine::HeadlessAudioBackend>();
    // Taken before the move, which leaves the unique_ptr empty.
    auto* freshBackend = fresh.get();
    engine::AudioSystem::SetBackend(std::move(fresh));
    // The fixture's plain pointer still names the replaced back-end, so it must follow before
    // anything reads through it.
    backend = freshBackend;
    // The source was playing at the swap, so this Stop concerns a voice the new back-end never
    // started.
    source.Stop();
    EXPECT_TRUE(freshBackend->Voices().empty());
    source.Play();
    EXPECT_EQ(freshBackend->Playing().size(), 1u);
}

}  // namespace
}  // namespace audiotest
