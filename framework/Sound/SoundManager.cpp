/*
 * Plays music on one dedicated audio source and effects on a fixed pool of sources, and keeps the
 * player's switches and volumes as a saved record. The play calls, whether given an identifier, an
 * asset, a clip or a path, end in PlayOnChannel, which sets up the source and may queue a fade
 * that Update then advances every frame. Per-sound volume is written to the source, while the
 * player's settings go to the mixer as decibels, so the two never overwrite each other. Awake must
 * have made the sources before anything can sound; until then music calls do nothing and effect
 * calls return no channel.
 */
#include "framework/Sound/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClips.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/Save/SaveLoadReport.h"
#include "framework/Sound/SoundSOLibrary.h"

namespace Oxbrace {

using engine::AudioClipPtr;
using engine::AudioSource;

namespace {
void ReportNoAsset(const char* operation) {
    engine::Debug::LogError(std::string("SoundManager: ") + operation + " was given no sound asset");
}
}  // namespace

// Only stores the handles. The sources take their groups in Awake, so a mixer given later receives
// the volume pushes but does not reroute sources already made.
void SoundManager::SetAudioMixer(std::shared_ptr<engine::AudioMixer> mixer,
                                 std::shared_ptr<engine::AudioMixerGroup> musicGroup,
                                 std::shared_ptr<engine::AudioMixerGroup> sfxGroup) {
    _audioMixer = std::move(mixer);
    _musicMixerGroup = std::move(musicGroup);
    _sfxMixerGroup = std::move(sfxGroup);
}

void SoundManager::Awake() {
    SingletonMono::Awake();
    // A mixer supplied before Awake is kept together with its groups; the default one is made only
    // when there is none.
    if (!_audioMixer) {
        _audioMixer = engine::AudioMixer::CreateDefault();
        _musicMixerGroup = _audioMixer->FindGroup("Music");
        _sfxMixerGroup = _audioMixer->FindGroup("SFX");
    }

    AudioSource& music = gameObject().AddComponent<AudioSource>();
    music.SetPlayOnAwake(false);
    music.SetOutputAudioMixerGroup(_musicMixerGroup);
    _musicAudioSource = music;

    // The count must be made non-negative before the reserve below: a negative int cast to size_t
    // becomes a huge number and reserve would throw.
    if (_sfxAudioSourceCount < 0) {
        engine::Debug::LogError("SoundManager: effect channel count " + std::to_string(_sfxAudioSourceCount) +
                                " is negative; no effect channels made");
        _sfxAudioSourceCount = 0;
    }
    _sfxAudioSources.reserve(static_cast<size_t>(_sfxAudioSourceCount));
    for (int i = 0; i < _sfxAudioSourceCount; ++i) {
        AudioSource& sfx = gameObject().AddComponent<AudioSource>();
        sfx.SetPlayOnAwake(false);
        sfx.SetOutputAudioMixerGroup(_sfxMixerGroup);
        _sfxAudioSources.emplace_back(sfx);
    }

    // Builds the identifier index from the assets already in the list. Null entries are skipped,
    // and emplace keeps the first asset when an identifier repeats.
    for (const SoundSOPtr& soundSO : _cachedSoundSOs) {
        if (!soundSO) continue;
        if (!_identifierSoundSODict.emplace(soundSO->identifier, soundSO).second) {
            // Two assets under one identifier are an authoring mistake; the rest of the list is not taken.
            engine::Debug::LogError("SoundManager: sound identifier '" + soundSO->identifier +
                                    "' is registered twice; the sound assets after it are not registered");
            break;
        }
    }
}

void SoundManager::Start() {
    StartCoroutine(CRPushMixerVolumesNextFrame());
}

// Pushes both levels one frame after Start. A push made by OnSetData before Awake had a mixer
// returned without effect, and a run in which no record text arrives makes no push at all; this
// one covers both cases with whatever _saveData holds by then.
engine::Routine SoundManager::CRPushMixerVolumesNextFrame() {
    co_await engine::NextFrame();
    PushMusicMixerVolume();
    PushSfxMixerVolume();
}

void SoundManager::Update() {
    UpdateFades(engine::Time::DeltaTime());
}

// --- playing

SoundManager::PlaySettings SoundManager::Scaled(const SoundSO& soundSO, const PlaySettings& scales) {
    PlaySettings settings = scales;
    settings.volume = soundSO.volume * scales.volume;
    settings.pitch = soundSO.pitch * scales.pitch;
    return settings;
}

// Replaces whatever the channel was doing. Every setting is written each time because channels are
// reused and would otherwise keep the values of the previous sound.
void SoundManager::PlayOnChannel(AudioSource& channel, const AudioClipPtr& clip,
                                 const PlaySettings& settings) {
    // A fade-out that would stop this channel belongs to the sound being replaced; left running it
    // would silence and then stop the new one. Fade-ins are never cancelled: an earlier one keeps
    // writing the volume until its time is up.
    std::erase_if(_fades, [&](const Fade& f) { return f.stopWhenDone && f.channel.Get() == &channel; });

    channel.SetClip(clip);
    channel.SetLoop(settings.loop);
    channel.SetPitch(settings.pitch);
    channel.SetIgnoreListenerPause(settings.ignoreListnerPause);
    channel.SetIgnoreListenerVolume(settings.ignoreLisnerVolume);
    if (settings.fadeTime <= 0) {
        channel.SetVolume(settings.volume);
    } else {
        // Silent before Play, so the sound is not heard at full level in the frame before the fade
        // first moves the volume.
        channel.SetVolume(0);
        StartFade(channel, 0, settings.volume, settings.fadeTime, false);
    }
    channel.Play();
}

// Takes the first idle source in creation order, and null when all are playing. A source that has
// been destroyed tests false and is passed over.
AudioSource* SoundManager::FreeSfxChannel() const {
    for (const Channel& channel : _sfxAudioSources)
        if (channel && !channel->IsPlaying()) return channel.Get();
    return nullptr;
}

// The returned handle names a pooled source, not one sound: once this effect ends, a later one may
// play on the same source, so a caller that keeps the handle can end up controlling a different
// effect.
SoundManager::Channel SoundManager::PlaySFXOn(const AudioClipPtr& clip, const PlaySettings& settings) {
    AudioSource* channel = FreeSfxChannel();
    if (!channel) return nullptr;  // all busy: the effect is dropped, never queued
    PlayOnChannel(*channel, clip, settings);
    return channel;
}

// An identifier that is not in the index is ignored without a log entry, and the current music
// plays on.
void SoundManager::PlayMusic(const std::string& identifier, bool loop, float volumeScale, float pitchScale,
                             bool ignoreListnerPause, bool ignoreLisnerVolume, float fadeTime) {
    if (SoundSOPtr soundSO = GetSoundSO(identifier))
        PlayMusic(soundSO, loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume, fadeTime);
}

// A null asset is logged and leaves the current music untouched, unlike a null clip in the
// overload below, which does replace it.
void SoundManager::PlayMusic(const SoundSOPtr& soundSO, bool loop, float volumeScale, float pitchScale,
                             bool ignoreListnerPause, bool ignoreLisnerVolume, float fadeTime) {
    if (!soundSO) return ReportNoAsset("PlayMusic");
    PlaySettings settings =
        Scaled(*soundSO, {loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume, fadeTime});
    if (_musicAudioSource) PlayOnChannel(*_musicAudioSource, soundSO->clip, settings);
}

// Volume and pitch are used as they are here, since a bare clip has no asset levels to scale.
void SoundManager::PlayMusic(const AudioClipPtr& clip, bool loop, float volume, float pitch,
                             bool ignoreListnerPause, bool ignoreLisnerVolume, float fadeTime) {
    if (_musicAudioSource)
        PlayOnChannel(*_musicAudioSource, clip,
                      {loop, volume, pitch, ignoreListnerPause, ignoreLisnerVolume, fadeTime});
}

void SoundManager::PlayMusicResourceSO(const std::string& soundSOPath, bool loop, float volumeScale,
                                       float pitchScale, bool ignoreListnerPause, bool ignoreLisnerVolume,
                                       float fadeTime) {
    SoundSOPtr soundSO = SoundSOLibrary::Load(soundSOPath);
    // Checked here so that the error names the path; the null would otherwise reach PlayMusic,
    // whose message cannot say which asset was wanted.
    if (!soundSO) {
        engine::Debug::LogError("SoundManager: no sound asset at resource path '" + soundSOPath + "'");
        return;
    }
    PlayMusic(soundSO, loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume, fadeTime);
}

void SoundManager::PlayMusicResource(const std::string& audioClipPath, bool loop, float volume, float pitch,
                                     bool ignoreListnerPause, bool ignoreLisnerVolume, float fadeTime) {
    // A missing clip goes on as no clip: the music channel stops and plays nothing.
    PlayMusic(engine::AudioClips::Load(audioClipPath), loop, volume, pitch, ignoreListnerPause,
              ignoreLisnerVolume, fadeTime);
}

// Returns at once; the task completes when the load has ended. The coroutine holds its own copy of
// the task and sets the result through it, which relies on copies of a Task sharing one result.
// When several loads overlap, the music left playing is that of the load handled last, not
// necessarily the one requested last.
engine::Task<bool> SoundManager::PlayMusicAddressableSO(const std::string& path, bool loop, float volumeScale,
                                                        float pitchScale, bool ignoreListnerPause,
                                                        bool ignoreLisnerVolume, float fadeTime) {
    engine::Task<bool> done;
    StartCoroutine(CRPlayMusicAddressableSO(
        SoundSOLibrary::LoadAsync(path),
        {loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume, fadeTime}, done));
    return done;
}

engine::Task<bool> SoundManager::PlayMusicAddressable(const std::string& path, bool loop, float volume,
                                                      float pitch, bool ignoreListnerPause,
                                                      bool ignoreLisnerVolume, float fadeTime) {
    engine::Task<bool> done;
    StartCoroutine(CRPlayMusicAddressable(
        engine::AudioClips::LoadAsync(path),
        {loop, volume, pitch, ignoreListnerPause, ignoreLisnerVolume, fadeTime}, done));
    return done;
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's temporaries would dangle after the first suspension.
engine::Routine SoundManager::CRPlayMusicAddressable(engine::Task<AudioClipPtr> load, PlaySettings settings,
                                                     engine::Task<bool> done) {
    while (!load.IsDone()) co_await engine::NextFrame();
    const AudioClipPtr& clip = load.Result();
    if (clip && _musicAudioSource) PlayOnChannel(*_musicAudioSource, clip, settings);
    // True means that the clip was loaded, even if the music source no longer exists. A failed
    // load leaves the current music playing.
    done.SetResult(clip != nullptr);
}

// The caller's scales are held back until the asset is there, as its own volume and pitch are not
// known before.
engine::Routine SoundManager::CRPlayMusicAddressableSO(engine::Task<SoundSOPtr> load, PlaySettings scales,
                                                       engine::Task<bool> done) {
    while (!load.IsDone()) co_await engine::NextFrame();
    const SoundSOPtr& soundSO = load.Result();
    if (soundSO && _musicAudioSource)
        PlayOnChannel(*_musicAudioSource, soundSO->clip, Scaled(*soundSO, scales));
    done.SetResult(soundSO != nullptr);
}

// Without a fade time the music stops at once. Otherwise it fades from its present volume, so
// there is no jump when it is already below its full level, and UpdateFades stops it at the end.
// Music started in the meantime cancels that pending stop in PlayOnChannel.
void SoundManager::StopMusic(float fadeTime) {
    if (!_musicAudioSource) return;
    if (fadeTime <= 0)
        _musicAudioSource->Stop();
    else
        StartFade(*_musicAudioSource, _musicAudioSource->Volume(), 0, fadeTime, true);
}

// Returns null both for an unknown identifier and when every effect channel is busy; neither case
// is logged.
SoundManager::Channel SoundManager::PlaySFX(const std::string& identifier, bool loop, float volumeScale,
                                            float pitchScale, bool ignoreListnerPause,
                                            bool ignoreLisnerVolume, float fadeTime) {
    SoundSOPtr soundSO = GetSoundSO(identifier);
    if (!soundSO) return nullptr;
    return PlaySFX(soundSO, loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume, fadeTime);
}

SoundManager::Channel SoundManager::PlaySFX(const SoundSOPtr& soundSO, bool loop, float volumeScale,
                                            float pitchScale, bool ignoreListnerPause,
                                            bool ignoreLisnerVolume, float fadeTime) {
    if (!soundSO) {
        ReportNoAsset("PlaySFX");
        return nullptr;
    }
    return PlaySFXOn(soundSO->clip, Scaled(*soundSO, {loop, volumeScale, pitchScale, ignoreListnerPause,
                                                      ignoreLisnerVolume, fadeTime}));
}

SoundManager::Channel SoundManager::PlaySFX(const AudioClipPtr& clip, bool loop, float volume, float pitch,
                                            bool ignoreListnerPause, bool ignoreLisnerVolume,
                                            float fadeTime) {
    return PlaySFXOn(clip, {loop, volume, pitch, ignoreListnerPause, ignoreLisnerVolume, fadeTime});
}

SoundManager::Channel SoundManager::PlaySFXResourceSO(const std::string& soundSOPath, bool loop,
                                                      float volumeScale, float pitchScale,
                                                      bool ignoreListnerPause, bool ignoreLisnerVolume,
                                                      float fadeTime) {
    SoundSOPtr soundSO = SoundSOLibrary::Load(soundSOPath);
    if (!soundSO) {
        engine::Debug::LogError("SoundManager: no sound asset at resource path '" + soundSOPath + "'");
        return nullptr;
    }
    return PlaySFX(soundSO, loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume, fadeTime);
}

// The clip is not checked here, so the returned channel tells that one was free, not that the clip
// was found.
SoundManager::Channel SoundManager::PlaySFXResource(const std::string& audioClipPath, bool loop, float volume,
                                                    float pitch, bool ignoreListnerPause,
                                                    bool ignoreLisnerVolume, float fadeTime) {
    return PlaySFX(engine::AudioClips::Load(audioClipPath), loop, volume, pitch, ignoreListnerPause,
                   ignoreLisnerVolume, fadeTime);
}

// The task's result is the channel the effect plays on, or an empty one. No channel is reserved
// while the asset loads.
engine::Task<SoundManager::Channel> SoundManager::PlaySFXAddressableSO(const std::string& path, bool loop,
                                                                       float volumeScale, float pitchScale,
                                                                       bool ignoreListnerPause,
                                                                       bool ignoreLisnerVolume,
                                                                       float fadeTime) {
    engine::Task<Channel> done;
    StartCoroutine(CRPlaySFXAddressableSO(
        SoundSOLibrary::LoadAsync(path),
        {loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume, fadeTime}, done));
    return done;
}

engine::Task<SoundManager::Channel> SoundManager::PlaySFXAddressable(const std::string& path, bool loop,
                                                                     float volume, float pitch,
                                                                     bool ignoreListnerPause,
                                                                     bool ignoreLisnerVolume,
                                                                     float fadeTime) {
    engine::Task<Channel> done;
    StartCoroutine(
        CRPlaySFXAddressable(engine::AudioClips::LoadAsync(path),
                             {loop, volume, pitch, ignoreListnerPause, ignoreLisnerVolume, fadeTime}, done));
    return done;
}

engine::Routine SoundManager::CRPlaySFXAddressable(engine::Task<AudioClipPtr> load, PlaySettings settings,
                                                   engine::Task<Channel> done) {
    while (!load.IsDone()) co_await engine::NextFrame();
    const AudioClipPtr& clip = load.Result();
    // The free channel is looked for only now, after the load, so an empty result means either
    // that there was no clip or that all channels were busy at this moment.
    done.SetResult(clip ? PlaySFXOn(clip, settings) : Channel());
}

engine::Routine SoundManager::CRPlaySFXAddressableSO(engine::Task<SoundSOPtr> load, PlaySettings scales,
                                                     engine::Task<Channel> done) {
    while (!load.IsDone()) co_await engine::NextFrame();
    const SoundSOPtr& soundSO = load.Result();
    done.SetResult(soundSO ? PlaySFXOn(soundSO->clip, Scaled(*soundSO, scales)) : Channel());
}

// --- fades

void SoundManager::StartFade(AudioSource& channel, float from, float to, float duration, bool stopWhenDone) {
    Fade fade;
    fade.channel = channel;
    fade.from = from;
    fade.to = to;
    fade.duration = duration;
    fade.stopWhenDone = stopWhenDone;
    fade.startFrame = engine::Time::FrameCount();
    _fades.push_back(fade);
}

// Advances each fade linearly and drops the finished ones. The index moves on only when an entry
// stays, since erasing shifts the next entry into its place.
void SoundManager::UpdateFades(float deltaTime) {
    const int64_t frame = engine::Time::FrameCount();
    for (size_t i = 0; i < _fades.size();) {
        Fade& fade = _fades[i];
        AudioSource* channel = fade.channel.Get();
        // The source was destroyed during its fade, so nothing is left to write to.
        if (!channel) {
            _fades.erase(_fades.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A fade begun earlier in this frame waits for the next one: this frame's delta covers
        // time before the fade existed and would move it too far.
        if (fade.startFrame == frame) {
            ++i;
            continue;
        }
        fade.elapsed += deltaTime;
        // A fade from 0 to 0.8 over 2 seconds has t = 0.25 after half a second, which gives a
        // volume of 0.2. The cap at 1 makes a long frame land on the target instead of beyond it.
        const float t = std::min(1.0f, fade.elapsed / fade.duration);
        channel->SetVolume(fade.from + (fade.to - fade.from) * t);
        if (t < 1.0f) {
            ++i;
            continue;
        }
        // Copied out first because the erase below invalidates the reference to this fade.
        const bool stop = fade.stopWhenDone;
        _fades.erase(_fades.begin() + static_cast<std::ptrdiff_t>(i));
        if (stop) channel->Stop();
    }
}

// --- settings

void SoundManager::PushMixerVolume(const char* parameter, bool status, float volume) {
    if (!_audioMixer) return;
    const float v = status ? std::clamp(volume, MIN_MIXER_VOLUME, 1.0f) : MIN_MIXER_VOLUME;
    _audioMixer->SetFloat(parameter, 20.0f * std::log10(v));
}

void SoundManager::PushMusicMixerVolume() {
    PushMixerVolume(MUSIC_VOLUME_KEY, _saveData.musicStatus, _saveData.musicVolume);
}

void SoundManager::PushSfxMixerVolume() {
    PushMixerVolume(SFX_VOLUME_KEY, _saveData.sfxStatus, _saveData.sfxVolume);
}

// An unchanged value returns early, so it raises no event and causes no save. Otherwise the new
// state is stored and sent to the mixer before the event, so listeners already find both up to
// date. The other three setters keep the same order.
void SoundManager::SetMusicStatus(bool status) {
    if (status == _saveData.musicStatus) return;
    _saveData.musicStatus = status;
    PushMusicMixerVolume();
    OnMusicStatusChanged(status);
    MarkChanged();
}

void SoundManager::SetSFXStatus(bool status) {
    if (status == _saveData.sfxStatus) return;
    _saveData.sfxStatus = status;
    PushSfxMixerVolume();
    OnSfxStatusChanged(status);
    MarkChanged();
}

void SoundManager::SetMusicVolume(float volume) {
    // NaN compares unequal to everything, itself included, so it would pass the check for an
    // unchanged value and be stored.
    if (std::isnan(volume)) {
        engine::Debug::LogError("SoundManager: music volume NaN ignored");
        return;
    }
    if (volume == _saveData.musicVolume) return;
    // Stored as given; the range is applied where the level is used, in PushMixerVolume, and again
    // when the record is loaded.
    _saveData.musicVolume = volume;
    PushMusicMixerVolume();
    OnMusicVolumeChanged(volume);
    MarkChanged();
}

void SoundManager::SetSFXVolume(float volume) {
    // Refused for the same reason as in SetMusicVolume.
    if (std::isnan(volume)) {
        engine::Debug::LogError("SoundManager: effects volume NaN ignored");
        return;
    }
    if (volume == _saveData.sfxVolume) return;
    _saveData.sfxVolume = volume;
    PushSfxMixerVolume();
    OnSfxVolumeChanged(volume);
    MarkChanged();
}

// --- sound assets

void SoundManager::Cache(const std::vector<SoundSOPtr>& soundSOs) {
    for (const SoundSOPtr& soundSO : soundSOs) {
        if (!soundSO || _identifierSoundSODict.count(soundSO->identifier)) continue;
        _identifierSoundSODict.emplace(soundSO->identifier, soundSO);
        _cachedSoundSOs.push_back(soundSO);
    }
}

// Undoes Cache: an asset whose identifier is not in the index is skipped. Channels are not
// touched, so a sound already playing goes on.
void SoundManager::ClearCache(const std::vector<SoundSOPtr>& soundSOs) {
    for (const SoundSOPtr& soundSO : soundSOs) {
        if (!soundSO || !_identifierSoundSODict.erase(soundSO->identifier)) continue;
        auto found = std::find(_cachedSoundSOs.begin(), _cachedSoundSOs.end(), soundSO);
        if (found != _cachedSoundSOs.end()) _cachedSoundSOs.erase(found);
    }
}

// Null when the name is not in the index; the callers taking an identifier treat that as nothing
// to play.
SoundSOPtr SoundManager::GetSoundSO(const std::string& name) const {
    auto found = _identifierSoundSODict.find(name);
    return found == _identifierSoundSODict.end() ? nullptr : found->second;
}

// Takes the clip off every source that is not playing, so idle channels stop referring to clips
// they no longer need. Playing sources keep theirs.
void SoundManager::ClearStoppedSound() {
    if (_musicAudioSource && !_musicAudioSource->IsPlaying()) _musicAudioSource->SetClip(nullptr);
    for (const Channel& channel : _sfxAudioSources)
        if (channel && !channel->IsPlaying()) channel->SetClip(nullptr);
}

// --- record

void SoundManager::OnSetData(bool) {
    SaveLoadReport::Clamp(SAVE_KEY, "musicVolume", _saveData.musicVolume, 0.0f, 1.0f);
    SaveLoadReport::Clamp(SAVE_KEY, "sfxVolume", _saveData.sfxVolume, 0.0f, 1.0f);
    PushMusicMixerVolume();
    PushSfxMixerVolume();
}

}  // namespace Oxbrace
