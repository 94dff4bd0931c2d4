/*
 * Turns play, pause and volume requests into back-end voices and keeps its own clock to decide
 * when each sound has ended. The main clip uses one voice and a small state machine, while
 * one-shots live in a list with their own countdowns. Update compares the wanted gain and pause
 * with what was last sent, passes on the differences, then moves the clocks. The back-end never
 * reports an end, so without Update a finished clip would still count as playing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"

namespace engine {

AudioSource::~AudioSource() {
    // Normally OnDisable has already stopped everything; this covers a source that never woke.
    StopVoice();
    StopOneShots();
}

void AudioSource::SetVolume(float volume) {
    _volume = volume > 0 ? std::min(volume, 1.0f) : 0.0f;
    SyncGain();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, MIN_PITCH, MAX_PITCH);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    SyncGain();
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    _output = std::move(group);
    SyncGain();
}

void AudioSource::SetIgnoreListenerVolume(bool ignore) {
    _ignoreListenerVolume = ignore;
    SyncGain();
}

// Volume 0.5 through a group gain of 0.1 with the listener at 0.5 gives 0.025.
float AudioSource::EffectiveGain() const {
    if (_mute) return 0;
    float gain = _volume;
    if (_output) gain *= _output->Gain();
    if (!_ignoreListenerVolume) gain *= AudioListener::Volume();
    return gain;
}

bool AudioSource::ListenerHolds() const {
    return AudioListener::Paused() && !_ignoreListenerPause;
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    // The old voice is stopped before the clip is checked, which is how Play without a clip
    // silences the source.
    StopVoice();
    _time = 0;
    if (!_clip) return;
    _playingClip = _clip;
    _voice = AudioSystem::NewVoiceId();
    _state = EState::Playing;
    _startFrame = Time::FrameCount();
    _sentGain = EffectiveGain();
    // A new voice starts unpaused in the back-end, so SyncPause sends a pause at once if the
    // listener is holding this source.
    _sentPaused = false;
    AudioSystem::Backend().Play(_voice, _playingClip, VoiceSettings{_sentGain, _pitch, _loop});
    SyncPause();
}

void AudioSource::Stop() {
    StopVoice();
    StopOneShots();
    _time = 0;
}

// Only the main clip pauses; one-shots keep running.
void AudioSource::Pause() {
    if (_state != EState::Playing) return;
    _state = EState::Paused;
    SyncPause();
}

void AudioSource::UnPause() {
    if (_state != EState::Paused) return;
    _state = EState::Playing;
    SyncPause();
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    OneShot shot;
    shot.voice = AudioSystem::NewVoiceId();
    shot.remaining = clip->Length();
    // Negative and NaN scales become 0. There is no upper limit, so a scale above 1 makes the shot
    // louder than the source's own gain.
    shot.volumeScale = volumeScale > 0 ? volumeScale : 0.0f;
    shot.sentGain = EffectiveGain() * shot.volumeScale;
    shot.startFrame = Time::FrameCount();
    AudioSystem::Backend().Play(shot.voice, clip, VoiceSettings{shot.sentGain, _pitch, false});
    if (ListenerHolds()) AudioSystem::Backend().SetPaused(shot.voice, true);
    _oneShots.push_back(shot);
}

// Voice ids start at 1, so 0 means there is no voice. The clock is left alone here; callers reset
// _time themselves.
void AudioSource::StopVoice() {
    if (_voice != 0) AudioSystem::Backend().Stop(_voice);
    _voice = 0;
    _state = EState::Stopped;
    _playingClip.reset();
}

void AudioSource::StopOneShots() {
    for (const OneShot& shot : _oneShots) AudioSystem::Backend().Stop(shot.voice);
    _oneShots.clear();
}

void AudioSource::SyncPause() {
    if (_voice == 0) return;
    // Two separate reasons can hold the voice, and it resumes only when both are gone: UnPause
    // under a paused listener sends nothing.
    bool paused = _state == EState::Paused || ListenerHolds();
    if (paused == _sentPaused) return;
    _sentPaused = paused;
    AudioSystem::Backend().SetPaused(_voice, paused);
}

void AudioSource::SyncGain() {
    float gain = EffectiveGain();
    if (_voice != 0 && gain != _sentGain) {
        _sentGain = gain;
        AudioSystem::Backend().SetGain(_voice, gain);
    }
    for (OneShot& shot : _oneShots) {
        float shotGain = gain * shot.volumeScale;
        if (shotGain == shot.sentGain) continue;
        shot.sentGain = shotGain;
        AudioSystem::Backend().SetGain(shot.voice, shotGain);
    }
}

float AudioSource::Advance() const {
    if (ListenerHolds()) return 0;
    return Time::UnscaledDeltaTime() * _pitch;
}

// Play rewinds, so a source disabled midway and enabled again starts its clip over instead of
// resuming.
void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) Play();
}

void AudioSource::Update() {
    // The mixer and the listener change under the source without telling it.
    SyncGain();
    SyncPause();
    float step = Advance();
    int64_t frame = Time::FrameCount();

    // The frame that called Play is not counted, because its delta time passed before the sound
    // began.
    if (_state == EState::Playing && frame != _startFrame) {
        _time += step;
        float length = _playingClip->Length();
        if (_time >= length) {
            if (_loop) {
                // The overshoot is kept so that the loop stays in time: at 1.9 s of a 2 s clip, a
                // step of 0.3 leads to 0.2. With a long step, fmod also drops several whole rounds
                // at once.
                _time = std::fmod(_time, length);
            } else {
                StopVoice();
                _time = 0;
            }
        }
    }

    if (ListenerHolds() != _oneShotsHeld) {
        _oneShotsHeld = ListenerHolds();
        for (const OneShot& shot : _oneShots) AudioSystem::Backend().SetPaused(shot.voice, _oneShotsHeld);
    }
    for (size_t i = 0; i < _oneShots.size();) {
        OneShot& shot = _oneShots[i];
        // The step includes the pitch, so a 0.5 s shot at pitch 2 is over after 0.25 s of real
        // time.
        if (frame != shot.startFrame) shot.remaining -= step;
        if (shot.remaining <= 0) {
            AudioSystem::Backend().Stop(shot.voice);
            // The next shot moves into slot i, so the index advances only when nothing was erased.
            _oneShots.erase(_oneShots.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
