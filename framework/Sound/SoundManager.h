#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticEvent.h"
#include "framework/Save/SaveRecord.h"
#include "framework/Singleton/SingletonMono.h"
#include "framework/Sound/SoundSO.h"

namespace Oxbrace {

// The game's one sound service: one music channel and a fixed set of effect channels on its own
// object, sounds played by identifier, asset, clip, resource path or address, fades on scaled game
// time, and the player's music and effect settings, saved, driving the mixer's two volume parameters.
//
// Every play takes, after the sound: loop, a volume and a pitch (scales of the asset's own for the
// forms that take a SoundSO, the values themselves for a clip), whether to keep playing through the
// listener's pause, whether to ignore the listener's volume, and a fade-in time (0 or less: none).
class SoundManager : public SingletonMono<SoundManager>, public SaveRecord<SoundManager> {
public:
    static constexpr const char* MUSIC_VOLUME_KEY = "MusicVolume";
    static constexpr const char* SFX_VOLUME_KEY = "SFXVolume";
    static constexpr const char* SAVE_KEY = "SoundManager";
    // The quietest volume the mixer is given: 20 log10 of it is -80 dB, the mixer's silence.
    static constexpr float MIN_MIXER_VOLUME = 0.0001f;

    // Raised with the new value after a real change.
    static inline engine::StaticEvent<float> OnMusicVolumeChanged;
    static inline engine::StaticEvent<float> OnSfxVolumeChanged;
    static inline engine::StaticEvent<bool> OnMusicStatusChanged;
    static inline engine::StaticEvent<bool> OnSfxStatusChanged;

    struct SaveData {
        bool musicStatus = true;
        bool sfxStatus = true;
        float musicVolume = 1;  // 0 to 1
        float sfxVolume = 1;

        template <class V>
        void Fields(V& v) {
            v("musicStatus", musicStatus);
            v("sfxStatus", sfxStatus);
            v("musicVolume", musicVolume);
            v("sfxVolume", sfxVolume);
        }
    };

    using Channel = engine::Ref<engine::AudioSource>;

    // --- set up in the scene, before the object wakes. Without a mixer the manager makes the default
    // one ("Master", "Music", "SFX") and uses its "Music" and "SFX" groups.
    void SetAudioMixer(std::shared_ptr<engine::AudioMixer> mixer,
                       std::shared_ptr<engine::AudioMixerGroup> musicGroup,
                       std::shared_ptr<engine::AudioMixerGroup> sfxGroup);
    void SetSfxAudioSourceCount(int count) { _sfxAudioSourceCount = count; }
    void SetCachedSoundSOs(std::vector<SoundSOPtr> soundSOs) { _cachedSoundSOs = std::move(soundSOs); }

    // --- music: always the one music channel, so a new music replaces the current one at once
    void PlayMusic(const std::string& identifier, bool loop = false, float volumeScale = 1,
                   float pitchScale = 1, bool ignoreListnerPause = false, bool ignoreLisnerVolume = false,
                   float fadeTime = 0);
    void PlayMusic(const SoundSOPtr& soundSO, bool loop = false, float volumeScale = 1, float pitchScale = 1,
                   bool ignoreListnerPause = false, bool ignoreLisnerVolume = false, float fadeTime = 0);
    void PlayMusic(const engine::AudioClipPtr& clip, bool loop = false, float volume = 1, float pitch = 1,
                   bool ignoreListnerPause = false, bool ignoreLisnerVolume = false, float fadeTime = 0);
    void PlayMusicResourceSO(const std::string& soundSOPath, bool loop = false, float volumeScale = 1,
                             float pitchScale = 1, bool ignoreListnerPause = false,
                             bool ignoreLisnerVolume = false, float fadeTime = 0);
    void PlayMusicResource(const std::string& audioClipPath, bool loop = false, float volume = 1,
                           float pitch = 1, bool ignoreListnerPause = false, bool ignoreLisnerVolume = false,
                           float fadeTime = 0);
    // Complete with true once the music has started, false when nothing is at the address.
    engine::Task<bool> PlayMusicAddressableSO(const std::string& path, bool loop = false,
                                              float volumeScale = 1, float pitchScale = 1,
                                              bool ignoreListnerPause = false,
                                              bool ignoreLisnerVolume = false, float fadeTime = 0);
    engine::Task<bool> PlayMusicAddressable(const std::string& path, bool loop = false, float volume = 1,
                                            float pitch = 1, bool ignoreListnerPause = false,
                                            bool ignoreLisnerVolume = false, float fadeTime = 0);
    void StopMusic(float fadeTime = 0);

    // --- effects: the first free effect channel, or null (and nothing plays) when all are busy
    Channel PlaySFX(const std::string& identifier, bool loop = false, float volumeScale = 1,
                    float pitchScale = 1, bool ignoreListnerPause = false, bool ignoreLisnerVolume = false,
                    float fadeTime = 0);
    Channel PlaySFX(const SoundSOPtr& soundSO, bool loop = false, float volumeScale = 1, float pitchScale = 1,
                    bool ignoreListnerPause = false, bool ignoreLisnerVolume = false, float fadeTime = 0);
    Channel PlaySFX(const engine::AudioClipPtr& clip, bool loop = false, float volume = 1, float pitch = 1,
                    bool ignoreListnerPause = false, bool ignoreLisnerVolume = false, float fadeTime = 0);
    Channel PlaySFXResourceSO(const std::string& soundSOPath, bool loop = false, float volumeScale = 1,
                              float pitchScale = 1, bool ignoreListnerPause = false,
                              bool ignoreLisnerVolume = false, float fadeTime = 0);
    Channel PlaySFXResource(const std::string& audioClipPath, bool loop = false, float volume = 1,
                            float pitch = 1, bool ignoreListnerPause = false, bool ignoreLisnerVolume = false,
                            float fadeTime = 0);
    engine::Task<Channel> PlaySFXAddressableSO(const std::string& path, bool loop = false,
                                               float volumeScale = 1, float pitchScale = 1,
                                               bool ignoreListnerPause = false,
                                               bool ignoreLisnerVolume = false, float fadeTime = 0);
    engine::Task<Channel> PlaySFXAddressable(const std::string& path, bool loop = false, float volume = 1,
                                             float pitch = 1, bool ignoreListnerPause = false,
                                             bool ignoreLisnerVolume = false, float fadeTime = 0);

    // --- settings, kept in the saved record
    bool MusicStatus() const { return _saveData.musicStatus; }
    void SetMusicStatus(bool status);
    bool SFXStatus() const { return _saveData.sfxStatus; }
    void SetSFXStatus(bool status);
    float MusicVolume() const { return _saveData.musicVolume; }
    void SetMusicVolume(float volume);
    float SFXVolume() const { return _saveData.sfxVolume; }
    void SetSFXVolume(float volume);

    // --- sound assets known by identifier
    // Registers each asset whose identifier is not known yet.
    void Cache(const std::vector<SoundSOPtr>& soundSOs);
    void ClearCache(const std::vector<SoundSOPtr>& soundSOs);
    SoundSOPtr GetSoundSO(const std::string& name) const;
    // Lets go of the clips of the channels that are not playing.
    void ClearStoppedSound();

    engine::AudioSource* MusicAudioSource() const { return _musicAudioSource.Get(); }
    // In creation order.
    const std::vector<Channel>& SfxAudioSources() const { return _sfxAudioSources; }
    const std::shared_ptr<engine::AudioMixer>& Mixer() const { return _audioMixer; }
    // Where the effect channels play; other effect sources of the game join it to follow the settings.
    const std::shared_ptr<engine::AudioMixerGroup>& SfxMixerGroup() const { return _sfxMixerGroup; }

protected:
    void OnSetData(bool hadText) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    struct PlaySettings {
        bool loop = false;
        float volume = 1;
        float pitch = 1;
        bool ignoreListnerPause = false;
        bool ignoreLisnerVolume = false;
        float fadeTime = 0;
    };
    // A volume tween on a channel, on scaled game time.
    struct Fade {
        Channel channel;
        float from = 0;
        float to = 0;
        float duration = 0;
        float elapsed = 0;
        bool stopWhenDone = false;
        int64_t startFrame = 0;  // a tween takes its first step on the frame after it starts
    };

    static PlaySettings Scaled(const SoundSO& soundSO, const PlaySettings& scales);
    void PlayOnChannel(engine::AudioSource& channel, const engine::AudioClipPtr& clip,
                       const PlaySettings& settings);
    engine::AudioSource* FreeSfxChannel() const;
    Channel PlaySFXOn(const engine::AudioClipPtr& clip, const PlaySettings& settings);
    void StartFade(engine::AudioSource& channel, float from, float to, float duration, bool stopWhenDone);
    void UpdateFades(float deltaTime);
    void PushMusicMixerVolume();
    void PushSfxMixerVolume();
    void PushMixerVolume(const char* parameter, bool status, float volume);

    engine::Routine CRPushMixerVolumesNextFrame();
    engine::Routine CRPlayMusicAddressable(engine::Task<engine::AudioClipPtr> load, PlaySettings settings,
                                           engine::Task<bool> done);
    engine::Routine CRPlayMusicAddressableSO(engine::Task<SoundSOPtr> load, PlaySettings scales,
                                             engine::Task<bool> done);
    engine::Routine CRPlaySFXAddressable(engine::Task<engine::AudioClipPtr> load, PlaySettings settings,
                                         engine::Task<Channel> done);
    engine::Routine CRPlaySFXAddressableSO(engine::Task<SoundSOPtr> load, PlaySettings scales,
                                           engine::Task<Channel> done);

    friend class SaveRecord<SoundManager>;
    SaveData _saveData;
    std::shared_ptr<engine::AudioMixer> _audioMixer;
    std::shared_ptr<engine::AudioMixerGroup> _musicMixerGroup;
    std::shared_ptr<engine::AudioMixerGroup> _sfxMixerGroup;
    int _sfxAudioSourceCount = 10;
    std::vector<SoundSOPtr> _cachedSoundSOs;
    Channel _musicAudioSource;  // components of this object
    std::vector<Channel> _sfxAudioSources;
    std::unordered_map<std::string, SoundSOPtr> _identifierSoundSODict;
    std::vector<Fade> _fades;
};

}  // namespace Oxbrace
