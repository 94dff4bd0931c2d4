#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one clip at a time (plus any number of one-shots) through the current audio back-end. The
// playback clock runs on real time, times the pitch: a clip ends after Length / pitch seconds whatever
// the time scale, and stands still while paused or while the listener is paused (unless the source
// ignores that). Disabling or destroying the source stops it.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return _clip; }
    // Takes effect at the next Play; a clip that is playing carries on.
    void SetClip(AudioClipPtr clip) { _clip = std::move(clip); }

    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    // Clamped to [0, 1]; NaN counts as 0.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    // Clamped to [MIN_PITCH, MAX_PITCH]; NaN counts as 1. A change reaches a back-end at the next Play.
    void SetPitch(float pitch);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return _output; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);
    bool IgnoreListenerPause() const { return _ignoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore) { _ignoreListenerPause = ignore; }
    bool IgnoreListenerVolume() const { return _ignoreListenerVolume; }
    void SetIgnoreListenerVolume(bool ignore);

    // From Play until the clip ends or Stop; false while paused by Pause (the listener's pause keeps it
    // true). One-shots do not count.
    bool IsPlaying() const { return _state == EState::Playing; }
    bool IsPaused() const { return _state == EState::Paused; }
    // Seconds into the clip.
    float PlaybackTime() const { return _time; }

    // Starts the clip from the beginning, cutting off what this source was playing. Without a clip the
    // source just stops. Does nothing on a source that is not active and enabled.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays the clip once over whatever the source plays, at the source's settings times volumeScale.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);

    // What the back-end is told: volume x output groups x listener volume, 0 when muted.
    float EffectiveGain() const;

    static constexpr float MIN_PITCH = 0.05f;
    static constexpr float MAX_PITCH = 3.0f;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    enum class EState { Stopped, Playing, Paused };
    struct OneShot {
        VoiceId voice = 0;
        float remaining = 0;  // seconds of clip left
        float volumeScale = 1;
        float sentGain = -1;
        int64_t startFrame = 0;
    };

    bool ListenerHolds() const;
    float Advance() const;  // seconds of clip that this frame plays
    void StopVoice();
    void StopOneShots();
    void SyncPause();
    void SyncGain();

    AudioClipPtr _clip;
    bool _loop = false;
    float _volume = 1;
    float _pitch = 1;
    bool _mute = false;
    bool _playOnAwake = true;
    bool _ignoreListenerPause = false;
    bool _ignoreListenerVolume = false;
    std::shared_ptr<AudioMixerGroup> _output;

    EState _state = EState::Stopped;
    AudioClipPtr _playingClip;  // what the voice plays: SetClip does not change it
    VoiceId _voice = 0;
    float _time = 0;
    int64_t _startFrame = -1;
    float _sentGain = -1;
    bool _sentPaused = false;
    std::vector<OneShot> _oneShots;
    bool _oneShotsHeld = false;
};

}  // namespace engine
