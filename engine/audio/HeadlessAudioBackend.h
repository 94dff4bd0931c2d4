#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace engine {

// Plays nothing and remembers what would have played, for tests and headless runs, and can mix it down
// as a device would have sounded it. Keeps at most
// MAX_VOICES voices: when full, it forgets the oldest finished eighth of them at once (the oldest voices
// still playing only when too few have finished), so a long run does not move the whole record each time
// a sound starts.
class HeadlessAudioBackend final : public IAudioBackend {
public:
    static constexpr size_t MAX_VOICES = 1024;
    static constexpr size_t FORGOTTEN_AT_ONCE = MAX_VOICES / 8;

    struct Voice {
        VoiceId id = 0;
        std::string clipName;
        AudioClipPtr clip;
        float gain = 0;  // the latest gain
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        bool playing = true;
        int64_t startFrame = 0;
        double startTime = 0;  // real seconds
        int64_t stopFrame = -1;
        double stopTime = -1;
    };

    void Play(VoiceId voice, const AudioClipPtr& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetGain(VoiceId voice, float gain) override;

    // In start order.
    const std::vector<Voice>& Voices() const { return _voices; }
    const Voice* Find(VoiceId voice) const;
    // The voices that have not been stopped, in start order.
    std::vector<const Voice*> Playing() const;
    // Names of the clips started so far, in order.
    std::vector<std::string> PlayedClipNames() const;
    // What the speakers would have given from `from` to `to` seconds of real time: every voice kept that
    // sounds then, its clip resampled by its pitch at OutputLimiter::VOICE_HEADROOM of its latest gain,
    // summed and limited as a device's mix is. Interleaved stereo frames at `frequency`. A pause is not
    // kept with its time, so a voice sounds through it. The clips are rendered for the mix only: a clip
    // nobody rendered before stays so.
    std::vector<float> Mixdown(double from, double to, int frequency = MIX_FREQUENCY) const;
    static constexpr int MIX_FREQUENCY = 44100;
    void Clear() { _voices.clear(); }

private:
    Voice* FindMutable(VoiceId voice);
    void ForgetOldest();

    std::vector<Voice> _voices;
};

}  // namespace engine
