#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

// Identifies one playing sound, handed out by AudioSystem; 0 is no voice.
using VoiceId = uint64_t;

struct VoiceSettings {
    float gain = 1;  // final linear gain: source volume x mixer groups x listener
    float pitch = 1;
    bool loop = false;
};

// Where sounds actually go: speakers, or a log for tests. The sources keep the playback clock
// themselves (when a clip ends, pause, time), so every back-end behaves the same to the game; a
// back-end only starts, stops, pauses and turns voices up or down. Unknown voices are ignored.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual void Play(VoiceId voice, const AudioClipPtr& clip, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    // Whether it needs the clips' samples (a device does; a recorder needs only their names and lengths).
    virtual bool PlaysAloud() const { return false; }
};

}  // namespace engine
