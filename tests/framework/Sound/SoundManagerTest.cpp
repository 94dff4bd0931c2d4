/*
 * Checks a SoundManager from outside, through its mixer levels, its audio sources and the voices
 * that a headless backend records. Each test builds a manager in the fixture's world, calls it,
 * then moves time on with `Frame` or `Seconds`, since first loads, fades and the push after Start
 * complete as frames pass. Music shares one source, so a new piece takes over from the last, while
 * effects take the first free source of ten. The sound library and the manager's events are
 * static, so what a test puts there has to be taken out again.
 */
#include "framework/Sound/SoundManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/Sound/SoundSO.h"
#include "framework/Sound/SoundSOLibrary.h"
#include "framework/Sound/SoundWrapper.h"
#include "tests/engine/audio/AudioFixture.h"

namespace Oxbrace {
namespace {

using engine::AudioClipPtr;
using engine::AudioSource;
using engine::GameObject;
using engine::Time;
using Channel = SoundManager::Channel;

class SoundManagerTest : public audiotest::AudioFixture {
protected:
    // The clip lengths set the timing of the tests: 5 s clips outlast the waits that need a busy
    // source, while `sfx_Short` is over after `Seconds(0.25)`. Clearing the library both here and
    // in the destructor keeps registered assets from passing between tests.
    SoundManagerTest() {
        SoundSOLibrary::Clear();
        for (const char* name : {"bgm_Battle", "bgm_Boss"}) engine::AudioClips::Register(Clip(name, 5));
        engine::AudioClips::Register(Clip("sfx_Long", 5));
        engine::AudioClips::Register(Clip("sfx_Short", 0.25f));
    }
    ~SoundManagerTest() override { SoundSOLibrary::Clear(); }

    // Set up as a scene would, before the object wakes; `Frames` lets Start and its delayed push run.
    SoundManager& MakeManager(std::vector<SoundSOPtr> cached = {}) {
        SoundManager* manager = nullptr;
        {
            // The inner block ends the scope before the return, so callers get a manager that has
            // already woken and registered its assets.
            engine::World::BuildScope scope(*world);
            manager = &GameObject::Create("SoundManager").AddComponent<SoundManager>();
            manager->SetCachedSoundSOs(std::move(cached));
        }
        return *manager;
    }

    // Loading a name twice gives pointers that compare equal, which the checks on `Clip()` rely
    // on.
    static AudioClipPtr Named(const char* name) { return engine::AudioClips::Load(name); }
    float MixerDecibels(SoundManager& m, const char* parameter) {
        // A start value far from any level expected here, so a parameter that can't be read also
        // fails the caller's comparison.
        float value = 12345;
        EXPECT_TRUE(m.Mixer()->GetFloat(parameter, value)) << parameter;
        return value;
    }
    // Searches from the newest voice back and skips finished ones, which stay in the list.
    // `rfind(..., 0) == 0` is a starts-with test, so effects are passed over. The result is null
    // when no music sounds, hence the ASSERT before its first use in a test.
    const engine::HeadlessAudioBackend::Voice* VoiceOfMusic() const {
        for (auto it = backend->Voices().rbegin(); it != backend->Voices().rend(); ++it)
            if (it->playing && it->clipName.rfind("bgm_", 0) == 0) return &*it;
        return nullptr;
    }
};

// The player's settings to the mixer's decibels: silence is -80 dB, and the stored volume is kept as given.
TEST_F(SoundManagerTest, SettingsBecomeMixerDecibels) {
    struct Case {
        bool status;
        float volume;
        float decibels;
    };
    // The level is 20 * log10(volume), held between -80 and 0: 0.5 gives -6.02, 0.1 gives -20 and
    // 0.0001 lands exactly on -80. A volume of 2 would be +6 but is held at 0, and zero or a
    // negative volume, which has no logarithm, goes to the floor. A false status gives -80
    // whatever the volume.
    const Case cases[] = {{true, 1, 0},           {true, 0, -80},  {true, 2, 0},
                          {true, 0.5f, -6.0206f}, {false, 1, -80}, {false, 0.5f, -80},
                          {true, 0.0001f, -80},   {true, -1, -80}, {true, 0.1f, -20}};
    SoundManager& m = MakeManager();
    struct Setting {
        const char* parameter;
        std::function<void(bool)> setStatus;
        std::function<void(float)> setVolume;
        std::function<float()> volume;
    };
    // Wraps the matching music and effect methods in one shape so that the same cases run over
    // both. Music must stay first, because the check after the loop depends on it.
    const Setting settings[] = {
        {SoundManager::MUSIC_VOLUME_KEY, [&](bool s) { m.SetMusicStatus(s); },
         [&](float v) { m.SetMusicVolume(v); }, [&] { return m.MusicVolume(); }},
        {SoundManager::SFX_VOLUME_KEY, [&](bool s) { m.SetSFXStatus(s); },
         [&](float v) { m.SetSFXVolume(v); }, [&] { return m.SFXVolume(); }},
    };
    for (const Setting& channel : settings)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << channel.parameter << " status " << c.status << " volume " << c.volume);
            channel.setStatus(c.status);
            channel.setVolume(c.volume);
            EXPECT_NEAR(MixerDecibels(m, channel.parameter), c.decibels, 1e-3f);
            EXPECT_FLOAT_EQ(channel.volume(), c.volume);
        }
    // Music finished its cases at volume 0.1, so it must still read -20 after all the effect cases
    // have run.
    EXPECT_NEAR(MixerDecibels(m, SoundManager::MUSIC_VOLUME_KEY), -20, 1e-3f)
        << "the channels are independent";
}

TEST_F(SoundManagerTest, OnlyARealChangeRaisesItsEventAndMarksTheRecord) {
    SoundManager& m = MakeManager();
    std::vector<std::string> heard;
    auto k1 = SoundManager::OnMusicStatusChanged.Add(
        [&](bool v) { heard.push_back("music " + std::to_string(v)); });
    auto k2 =
        SoundManager::OnSfxStatusChanged.Add([&](bool v) { heard.push_back("sfx " + std::to_string(v)); });
    auto k3 = SoundManager::OnMusicVolumeChanged.Add(
        [&](float v) { heard.push_back("musicVolume " + std::to_string(v)); });
    auto k4 = SoundManager::OnSfxVolumeChanged.Add(
        [&](float v) { heard.push_back("sfxVolume " + std::to_string(v)); });

    // These are the values a new manager already holds, so setting them must count as no change.
    m.SetMusicStatus(true);
    m.SetSFXStatus(true);
    m.SetMusicVolume(1);
    m.SetSFXVolume(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(m.DataChanged());

    m.SetMusicStatus(false);
    m.SetSFXVolume(0.25f);
    // Repeats the value just set. The effect volume went from 1 to 0.25 one line earlier, so
    // `heard` gets one entry for it, not two.
    m.SetSFXVolume(0.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{"music 0", "sfxVolume 0.250000"}));
    EXPECT_TRUE(m.DataChanged());

    // The events are static and outlive this test, while the handlers hold references to the local
    // `heard`. They must be removed before it goes out of scope; the checks above are EXPECTs,
    // which don't return early and skip this.
    SoundManager::OnMusicStatusChanged.Remove(k1);
    SoundManager::OnSfxStatusChanged.Remove(k2);
    SoundManager::OnMusicVolumeChanged.Remove(k3);
    SoundManager::OnSfxVolumeChanged.Remove(k4);
}

TEST_F(SoundManagerTest, TheEleventhEffectIsDroppedUntilAChannelFinishes) {
    SoundManager& m = MakeManager();
    Frames(2);
    ASSERT_EQ(m.SfxAudioSources().size(), 10u);
    // Fills sources 0 to 8 in list order with long clips, leaving source 9 for the short one, so
    // that later exactly one known source becomes free.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(m.PlaySFX(Named("sfx_Long")), m.SfxAudioSources()[static_cast<size_t>(i)]);
    Channel last = m.PlaySFX(Named("sfx_Short"));
    EXPECT_EQ(last, m.SfxAudioSources()[9]);

    // `Voices()` also keeps finished voices, so an unchanged size proves that nothing was started,
    // not even briefly.
    const size_t voices = backend->Voices().size();
    EXPECT_TRUE(IsNull(m.PlaySFX(Named("sfx_Long"))));
    EXPECT_EQ(backend->Voices().size(), voices) << "a dropped effect plays nothing";

    // Just long enough to end the short clip. The nine long ones have more than four seconds left,
    // so source 9 is the only one to hand out and the request after it is dropped again.
    Seconds(0.25);
    EXPECT_FALSE(last->IsPlaying());
    EXPECT_EQ(m.PlaySFX(Named("sfx_Long")), m.SfxAudioSources()[9]);
    EXPECT_TRUE(IsNull(m.PlaySFX(Named("sfx_Long"))));
}

TEST_F(SoundManagerTest, EffectsSwitchedOffStillTakeChannelsButAreSilent) {
    SoundManager& m = MakeManager();
    m.SetSFXStatus(false);
    EXPECT_NEAR(MixerDecibels(m, SoundManager::SFX_VOLUME_KEY), -80, 1e-3f);
    Channel channel = m.PlaySFX(Named("sfx_Long"));
    ASSERT_FALSE(IsNull(channel));
    EXPECT_TRUE(channel->IsPlaying());
    // Plain conversion of -80 dB would give a gain of 0.0001. The check wants 0, so the floor has
    // to count as complete silence.
    EXPECT_FLOAT_EQ(backend->Playing().back()->gain, 0);
    EXPECT_GT(MixerDecibels(m, SoundManager::MUSIC_VOLUME_KEY), -1) << "music is not affected";
}

TEST_F(SoundManagerTest, NewMusicReplacesTheOldAtOnceAndTheSameMusicRestarts) {
    SoundManager& m = MakeManager();
    m.PlayMusic(Named("bgm_Battle"), true, 0.7f);
    Seconds(1);
    m.PlayMusic(Named("bgm_Boss"), true, 1);
    // No time passes between the second PlayMusic and this check, so the old voice must have ended
    // within the call.
    auto playing = backend->Playing();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0]->clipName, "bgm_Boss");
    EXPECT_FLOAT_EQ(m.MusicAudioSource()->Volume(), 1);

    Seconds(1);
    // Taken before the restart. The clip name is the same afterwards, so only a different voice id
    // tells a restart from music that simply carried on.
    const auto firstBoss = playing[0]->id;
    m.PlayMusic(Named("bgm_Boss"), true, 1);
    EXPECT_FLOAT_EQ(m.MusicAudioSource()->PlaybackTime(), 0);
    EXPECT_NE(backend->Playing().at(0)->id, firstBoss) << "restarted from the beginning";
    EXPECT_TRUE(m.MusicAudioSource()->Loop());
}

// Sound fades count scaled game time.
TEST_F(SoundManagerTest, AFadeInFollowsTheTimeScale) {
    struct Case {
        float timeScale;
        float volumeAfterHalfASecond;
    };
    // The fade runs for 1 s of game time towards 0.7, and 0.5 s of real time passes. At scale 1
    // that is half the fade, 0.35; at 2 the whole of it, 0.7; at 0.5 a quarter, 0.175; at 0 the
    // volume never leaves zero.
    for (Case c : {Case{1, 0.35f}, Case{0, 0}, Case{2, 0.7f}, Case{0.5f, 0.175f}}) {
        SCOPED_TRACE(c.timeScale);
        SoundManager& m = MakeManager();
        Time::SetTimeScale(c.timeScale);
        m.PlayMusic(Named("bgm_Battle"), true, 0.7f, 1, false, false, 1);
        EXPECT_FLOAT_EQ(m.MusicAudioSource()->Volume(), 0);
        Seconds(0.5);
        EXPECT_NEAR(m.MusicAudioSource()->Volume(), c.volumeAfterHalfASecond, 1e-5f);
        EXPECT_TRUE(m.MusicAudioSource()->IsPlaying()) << "the clip itself plays on real time";
        // Each case needs its own manager, so the old one is destroyed and given a frame to go
        // before the next is built.
        GameObject::Destroy(m.gameObject());
        Frame();
    }
}

// The game's own sequence: the battle music fades in over 1 s, the boss music starts half-way without a
// fade, and the battle fade, never cancelled, carries on to its target.
TEST_F(SoundManagerTest, AFadeInKeepsRunningUnderTheNextMusic) {
    SoundManager& m = MakeManager();
    m.PlayMusicAddressable("bgm_Battle", true, 0.7f, 1, false, false, 1);
    Frame();  // the load arrives
    ASSERT_NE(VoiceOfMusic(), nullptr);
    Seconds(0.5);
    // The last argument is the fade time. With 0 the boss music starts at its full volume of 1,
    // while the battle fade still has about half a second to run.
    auto boss = m.PlayMusicAddressable("bgm_Boss", true, 1, 1, false, false, 0);
    Frame();
    ASSERT_TRUE(boss.IsDone());
    EXPECT_TRUE(boss.Result());
    Seconds(1);
    EXPECT_EQ(VoiceOfMusic()->clipName, "bgm_Boss");
    // This is the battle music's target, not the 1 asked for the boss. Both play through the one
    // music source, and the older fade goes on writing its volume until it ends.
    EXPECT_NEAR(m.MusicAudioSource()->Volume(), 0.7f, 1e-6f);
    EXPECT_NEAR(VoiceOfMusic()->gain, 0.7f, 1e-6f);
}

TEST_F(SoundManagerTest, StopMusicFadesOutOnScaledTimeThenStops) {
    SoundManager& m = MakeManager();
    m.PlayMusic(Named("bgm_Battle"), true, 0.8f);
    m.StopMusic(0.5f);
    Seconds(0.25);
    // Half of the 0.5 s fade has passed, so 0.8 has dropped to 0.4 and the source is still
    // playing; it stops only when the fade completes.
    EXPECT_NEAR(m.MusicAudioSource()->Volume(), 0.4f, 1e-5f);
    EXPECT_TRUE(m.MusicAudioSource()->IsPlaying());
    Seconds(0.25);
    EXPECT_FALSE(m.MusicAudioSource()->IsPlaying());

    m.PlayMusic(Named("bgm_Battle"), true, 0.8f);
    // A fade time of zero stops the music within the call, with no frame needed.
    m.StopMusic(0);
    EXPECT_FALSE(m.MusicAudioSource()->IsPlaying());
}

// A fade-out belongs to the music it was fading; a music started meanwhile is neither silenced nor stopped.
TEST_F(SoundManagerTest, MusicStartedDuringAFadeOutKeepsPlaying) {
    SoundManager& m = MakeManager();
    m.PlayMusic(Named("bgm_Battle"), true, 1);
    m.StopMusic(1);
    Seconds(0.5);
    m.PlayMusic(Named("bgm_Boss"), true, 0.6f);
    // Runs well past the moment when the 1 s fade-out would have ended and stopped the shared
    // source.
    Seconds(2);
    EXPECT_TRUE(m.MusicAudioSource()->IsPlaying());
    EXPECT_FLOAT_EQ(m.MusicAudioSource()->Volume(), 0.6f);
    EXPECT_EQ(VoiceOfMusic()->clipName, "bgm_Boss");
}

TEST_F(SoundManagerTest, EffectsByAddressArriveOnTheNextFrameThenWithinTheCall) {
    SoundManager& m = MakeManager();
    Frames(2);
    // Several hits in one frame: each takes its own channel when its load completes.
    std::vector<engine::Task<Channel>> hits;
    for (int i = 0; i < 3; ++i)
        hits.push_back(m.PlaySFXAddressable("sfx_Long", false, 1, 1, false, false, 0));
    // The first load of an address is never finished within the call, so no channel is taken until
    // the next frame. The sources are then handed out in the order of the requests.
    for (const auto& hit : hits) EXPECT_FALSE(hit.IsDone());
    EXPECT_TRUE(backend->Playing().empty());
    Frame();
    for (size_t i = 0; i < hits.size(); ++i) {
        ASSERT_TRUE(hits[i].IsDone());
        EXPECT_EQ(hits[i].Result(), m.SfxAudioSources()[i]);
    }

    auto again = m.PlaySFXAddressable("sfx_Long", false, 1, 1, false, false, 0);
    ASSERT_TRUE(again.IsDone()) << "a loaded address plays within the call";
    EXPECT_EQ(again.Result(), m.SfxAudioSources()[3]);

    audiotest::AudioFixture::ErrorCatcher quiet;
    // A failed load still completes its task, so waiting callers are released: an effect yields a
    // null channel and music yields false.
    auto missing = m.PlaySFXAddressable("sfx_Missing", false, 1, 1, false, false, 0);
    auto missingMusic = m.PlayMusicAddressable("bgm_Missing", true, 1, 1, false, false, 0);
    Frame();
    ASSERT_TRUE(missing.IsDone() && missingMusic.IsDone());
    EXPECT_TRUE(IsNull(missing.Result()));
    EXPECT_FALSE(missingMusic.Result());
    // The three hits and the repeated one; the two failed loads added no voice.
    EXPECT_EQ(backend->Playing().size(), 4u);
}

TEST_F(SoundManagerTest, SoundAssetsScaleTheirOwnVolumeAndPitch) {
    auto hit = SoundSO::Create("hit", Named("sfx_Long"), 0.5f, 1.5f);
    SoundManager& m = MakeManager({hit});
    // The asset's values are multiplied by the caller's: volume 0.5 * 0.8 = 0.4 and pitch 1.5 * 2
    // = 3.
    Channel channel = m.PlaySFX("hit", true, 0.8f, 2);
    ASSERT_FALSE(IsNull(channel));
    EXPECT_FLOAT_EQ(channel->Volume(), 0.4f);
    EXPECT_FLOAT_EQ(channel->Pitch(), 3);
    EXPECT_TRUE(channel->Loop());

    SoundSOLibrary::Register("Sounds/Theme", SoundSO::Create("theme", Named("bgm_Boss"), 0.5f));
    m.PlayMusicResourceSO("Sounds/Theme", true, 0.5f);
    EXPECT_FLOAT_EQ(m.MusicAudioSource()->Volume(), 0.25f);
    EXPECT_EQ(m.MusicAudioSource()->Clip(), Named("bgm_Boss"));

    // The path registered above also serves as an address, and an asset holding a music clip can
    // be played as an effect. Its own 0.5 times the caller's 1 gives 0.5.
    auto byAddress = m.PlaySFXAddressableSO("Sounds/Theme", false, 1, 1, false, false, 0);
    Frame();
    ASSERT_TRUE(byAddress.IsDone());
    EXPECT_FLOAT_EQ(byAddress.Result()->Volume(), 0.5f);
}

TEST_F(SoundManagerTest, IdentifiersAreRegisteredOnceAndUnknownOnesPlayNothing) {
    auto a = SoundSO::Create("a", Named("sfx_Long"));
    auto twin = SoundSO::Create("a", Named("sfx_Short"));
    auto c = SoundSO::Create("c", Named("sfx_Short"));
    audiotest::AudioFixture::ErrorCatcher catcher;
    // Registration stops at the first repeated identifier: `a` is kept, `twin` raises the one
    // error, and `c` is never reached.
    SoundManager& m = MakeManager({a, twin, c});
    ASSERT_EQ(catcher.errors.size(), 1u);
    EXPECT_NE(catcher.errors[0].find("'a'"), std::string::npos) << catcher.errors[0];
    EXPECT_EQ(m.GetSoundSO("a"), a);
    EXPECT_EQ(m.GetSoundSO("c"), nullptr) << "the assets after a duplicate are not registered";

    EXPECT_TRUE(IsNull(m.PlaySFX("nothing")));
    m.PlayMusic("nothing");
    EXPECT_TRUE(backend->Voices().empty());

    // Here a repeated identifier keeps the asset that came first, so the second "c", with the long
    // clip, doesn't replace it.
    m.Cache({c, SoundSO::Create("c", Named("sfx_Long"))});
    EXPECT_EQ(m.GetSoundSO("c"), c) << "a known identifier is skipped";
    m.ClearCache({c});
    EXPECT_EQ(m.GetSoundSO("c"), nullptr);

    // An asset can add itself to the manager and take itself out, with the same effect as the
    // manager's own Cache and ClearCache.
    c->Cache();
    EXPECT_EQ(m.GetSoundSO("c"), c);
    EXPECT_FALSE(IsNull(c->PlaySFX()));
    c->ClearCache();
    EXPECT_EQ(m.GetSoundSO("c"), nullptr);
}

TEST_F(SoundManagerTest, MissingResourcesPlayNothing) {
    SoundManager& m = MakeManager();
    m.PlayMusic(Named("bgm_Battle"), true);
    {
        // The catcher lives only for the two lookups of missing assets, each of which must report
        // one error.
        audiotest::AudioFixture::ErrorCatcher catcher;
        m.PlayMusicResourceSO("Sounds/Nowhere");
        EXPECT_TRUE(IsNull(m.PlaySFXResourceSO("Sounds/Nowhere")));
        ASSERT_EQ(catcher.errors.size(), 2u);
        EXPECT_NE(catcher.errors[0].find("'Sounds/Nowhere'"), std::string::npos) << catcher.errors[0];
    }
    EXPECT_TRUE(m.MusicAudioSource()->IsPlaying()) << "a missing asset does not touch the music";

    // Unlike a missing asset, a missing clip is still passed on to the source. It replaces the
    // battle music with nothing, and for an effect a channel is returned that doesn't play.
    m.PlayMusicResource("bgm_Nowhere");
    EXPECT_FALSE(m.MusicAudioSource()->IsPlaying()) << "a missing clip plays as no clip";
    Channel channel = m.PlaySFXResource("sfx_Nowhere");
    ASSERT_FALSE(IsNull(channel));
    EXPECT_FALSE(channel->IsPlaying());
}

TEST_F(SoundManagerTest, ClearStoppedSoundLetsGoOfIdleClipsOnly) {
    SoundManager& m = MakeManager();
    m.PlayMusic(Named("bgm_Battle"), true);
    Channel busy = m.PlaySFX(Named("sfx_Long"));
    Channel done = m.PlaySFX(Named("sfx_Short"));
    Seconds(0.25);
    // By now only `done` has finished; the music and `busy` are still playing and must keep their
    // clips.
    m.ClearStoppedSound();
    EXPECT_NE(m.MusicAudioSource()->Clip(), nullptr);
    EXPECT_NE(busy->Clip(), nullptr);
    EXPECT_EQ(done->Clip(), nullptr);
}

TEST_F(SoundManagerTest, TheRecordRoundTripsAndPushesTheMixer) {
    SoundManager& m = MakeManager();
    EXPECT_EQ(m.SaveKey(), "SoundManager");
    // `ordered_json` keeps the fields in the order they were written. Plain `json` sorts them by
    // name, which would put musicVolume before sfxStatus and hide the real order.
    const auto fresh = nlohmann::ordered_json::parse(m.GetData());
    std::vector<std::string> keys;
    for (const auto& [key, value] : fresh.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"musicStatus", "sfxStatus", "musicVolume", "sfxVolume"}));

    m.SetMusicStatus(false);
    m.SetSFXVolume(0.5f);
    const std::string saved = m.GetData();

    SoundManager& loaded = MakeManager();  // a duplicate singleton still takes records
    loaded.SetData(saved);
    EXPECT_FALSE(loaded.MusicStatus());
    EXPECT_TRUE(loaded.SFXStatus());
    EXPECT_FLOAT_EQ(loaded.SFXVolume(), 0.5f);
    EXPECT_FLOAT_EQ(loaded.MusicVolume(), 1);
    // The saved music volume is 1, yet the level is -80 because the saved status is off, so
    // loading must push both settings together.
    EXPECT_NEAR(MixerDecibels(loaded, SoundManager::MUSIC_VOLUME_KEY), -80, 1e-3f);
    EXPECT_NEAR(MixerDecibels(loaded, SoundManager::SFX_VOLUME_KEY), -6.0206f, 1e-3f);
    EXPECT_FALSE(loaded.DataChanged()) << "loading is not a change";

    // Each load starts from the defaults, not from the current state: the music was off after the
    // previous record and comes back on because this one doesn't mention it.
    loaded.SetData(R"({"sfxStatus": false, "unknown": 3})");
    EXPECT_TRUE(loaded.MusicStatus()) << "a missing field keeps its default";
    EXPECT_FALSE(loaded.SFXStatus());
    loaded.SetData("");
    EXPECT_TRUE(loaded.MusicStatus() && loaded.SFXStatus());
    EXPECT_FLOAT_EQ(loaded.MusicVolume(), 1);
    EXPECT_FLOAT_EQ(loaded.SFXVolume(), 1);
    EXPECT_NEAR(MixerDecibels(loaded, SoundManager::MUSIC_VOLUME_KEY), 0, 1e-3f);

    audiotest::AudioFixture::ErrorCatcher catcher;
    // Fields are read one by one, so the text in place of a number doesn't stop the status after
    // it from loading.
    loaded.SetData(R"({"musicVolume": "loud", "sfxStatus": false})");
    EXPECT_FLOAT_EQ(loaded.MusicVolume(), 1) << "the field that does not read keeps its default";
    EXPECT_FALSE(loaded.SFXStatus());
}

// Start pushes the settings again one frame later, over whatever the mixer held.
TEST_F(SoundManagerTest, StartPushesTheMixerAgainAFrameLater) {
    SoundManager& m = MakeManager();
    m.SetData(R"({"musicVolume": 0.1})");
    // Overwrites the -20 dB that volume 0.1 stands for, so that the later push can be seen: the
    // level stays at 0 through the frame that runs Start and returns to -20 on the next.
    m.Mixer()->SetFloat(SoundManager::MUSIC_VOLUME_KEY, 0);
    Frame();  // Start
    EXPECT_NEAR(MixerDecibels(m, SoundManager::MUSIC_VOLUME_KEY), 0, 1e-3f);
    Frame();
    EXPECT_NEAR(MixerDecibels(m, SoundManager::MUSIC_VOLUME_KEY), -20, 1e-3f);
}

TEST_F(SoundManagerTest, AWrapperPlaysItsAssetWithItsOwnSettings) {
    SoundManager& m = MakeManager();
    // The wrapper is never handed `m`; it finds the running manager by itself, as the later checks
    // on `m` show.
    SoundWrapper& wrapper = GameObject::Create("button").AddComponent<SoundWrapper>();
    EXPECT_TRUE(IsNull(wrapper.PlaySFX())) << "nothing to play without an asset";
    wrapper.SetSoundSO(SoundSO::Create("click", Named("sfx_Short"), 0.5f));
    // The clip lasts 0.25 s and the fade 1 s, so without looping it would end before the fade
    // does.
    wrapper.loop = true;
    wrapper.volumeScale = 0.5f;
    wrapper.fadeTime = 1;
    Channel channel = wrapper.PlaySFX();
    ASSERT_FALSE(IsNull(channel));
    EXPECT_TRUE(channel->Loop());
    Seconds(1);
    // The asset's 0.5 times the wrapper's scale of 0.5, reached once the fade is complete.
    EXPECT_FLOAT_EQ(channel->Volume(), 0.25f);
    wrapper.Cache();
    EXPECT_EQ(m.GetSoundSO("click"), wrapper.SoundSO());
    wrapper.PlayMusic();
    EXPECT_EQ(m.MusicAudioSource()->Clip(), Named("sfx_Short"));
}

}  // namespace
}  // namespace Oxbrace
