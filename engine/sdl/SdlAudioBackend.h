#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/IAudioBackend.h"
#include "engine/audio/OutputLimiter.h"

namespace engine {

// Plays voices through SDL2_mixer. Each clip becomes a Mix_Chunk in the device's format the first time
// it plays (resampled to the device rate and, when the pitch is not 1, by the pitch, so a pitch shift
// also shortens the sound, as the sources' clocks expect). Channels are added when all are busy. Without
// an audio device it says so in one line and stays silent.
class SdlAudioBackend final : public IAudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool IsOpen() const { return _open; }

    // Starts loading SDL2_mixer on another thread, so that a window run need not wait for it before its
    // first frame; the back-end made later uses what it loaded. Safe to call more than once.
    static void LoadMixerInBackground();

    void Play(VoiceId voice, const AudioClipPtr& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetGain(VoiceId voice, float gain) override;
    bool PlaysAloud() const override { return _open; }

private:
    struct Converted {
        AudioClipPtr clip;  // kept so the key's address stays this clip's
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    using ChunkKey = std::pair<const AudioClip*, int>;  // clip, pitch in hundredths

    Mix_Chunk* ChunkFor(const AudioClipPtr& clip, float pitch);
    bool Convert(const AudioClip& clip, float pitch, std::vector<Uint8>& out) const;
    int ChannelOf(VoiceId voice) const;
    // A channel that plays nothing, adding channels when every one is busy; -1 at the limit.
    int FreeChannel();
    static int ToMixVolume(float gain);

    bool _open = false;
    bool _audioSubsystem = false;
    int _frequency = 0;
    Uint16 _format = 0;
    int _channels = 0;
    std::map<ChunkKey, std::unique_ptr<Converted>> _chunks;
    std::unordered_map<VoiceId, int> _voiceChannels;
    std::vector<VoiceId> _channelVoices;      // which voice each mixer channel last started
    std::unique_ptr<OutputLimiter> _limiter;  // used by the audio thread while the device is open
};

}  // namespace engine
