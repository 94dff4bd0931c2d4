#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <string>

#include "engine/core/Debug.h"
#include "engine/sdl/SdlLibrary.h"

namespace engine {

namespace {
constexpr int FIRST_CHANNELS = 16;
constexpr int MAX_CHANNELS = 256;

// SDL2_mixer's functions, from the library opened the first time a window run starts its sound.
#define QUILLFEN_MIXER_FUNCTIONS(X) \
    X(OpenAudio)                    \
    X(QuerySpec)                    \
    X(AllocateChannels)             \
    X(SetPostMix)                   \
    X(CloseAudio)                   \
    X(FreeChunk)                    \
    X(HaltChannel)                  \
    X(Volume)                       \
    X(Resume)                       \
    X(Pause)                        \
    X(PlayChannelTimed)             \
    X(Playing)                      \
    X(QuickLoad_RAW)
struct Mixer {
    SdlLibrary library{"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so", "libSDL2_mixer-2.0.0.dylib",
                       "SDL2_mixer.dll"};
#define QUILLFEN_DECLARE(name) decltype(&Mix_##name) name = nullptr;
    QUILLFEN_MIXER_FUNCTIONS(QUILLFEN_DECLARE)
#undef QUILLFEN_DECLARE
    bool usable = false;

    Mixer() {
        usable = library.Loaded();
#define QUILLFEN_BIND(name) usable = usable && library.Bind(name, "Mix_" #name);
        QUILLFEN_MIXER_FUNCTIONS(QUILLFEN_BIND)
#undef QUILLFEN_BIND
    }
};
#undef QUILLFEN_MIXER_FUNCTIONS

// Made once; a caller that comes while another thread is still loading it waits for that.
const Mixer& TheMixer() {
    static const Mixer mixer;
    return mixer;
}

// Runs on the audio thread over the final mix; it touches nothing but the buffer and the limiter. The
// mix is in floats, which SDL sums without clipping, so the limiter sees every peak as it is.
void LimitF32(void* limiter, Uint8* stream, int length) {
    auto* samples = reinterpret_cast<float*>(stream);
    static_cast<OutputLimiter*>(limiter)->Process({samples, static_cast<size_t>(length) / sizeof(float)});
}
}  // namespace

void SdlAudioBackend::LoadMixerInBackground() {
    // Kept so that the process never ends while the loading thread still runs.
    static const std::future<void> loading = std::async(std::launch::async, [] { TheMixer(); });
}

SdlAudioBackend::SdlAudioBackend() {
    if (!TheMixer().usable) {
        Debug::Log("Audio: SDL2_mixer " + TheMixer().library.Error() + ", the game plays silently");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::Log(std::string("Audio: no audio device (") + SDL_GetError() + "), the game plays silently");
        return;
    }
    _audioSubsystem = true;
    // Floats, not 16-bit: a 16-bit mix clips each sum at full scale before the limiter can see it, and
    // a busy battle then sounds in flat, square-topped runs.
    if (TheMixer().OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
        Debug::Log(std::string("Audio: cannot open the audio device (") + SDL_GetError() +
                   "), the game plays silently");
        return;
    }
    int frequency = 0;
    int channels = 0;
    TheMixer().QuerySpec(&frequency, &_format, &channels);
    _frequency = frequency;
    _channels = channels;
    _open = _frequency > 0 && _channels > 0 && _format == AUDIO_F32SYS;
    if (!_open) {
        Debug::Log("Audio: the audio device takes no float samples, the game plays silently");
        TheMixer().CloseAudio();
        return;
    }
    _limiter = std::make_unique<OutputLimiter>(_frequency, _channels);
    _channelVoices.assign(static_cast<size_t>(TheMixer().AllocateChannels(FIRST_CHANNELS)), 0);
    TheMixer().SetPostMix(LimitF32, _limiter.get());
}

SdlAudioBackend::~SdlAudioBackend() {
    if (_open) {
        TheMixer().HaltChannel(-1);
        TheMixer().SetPostMix(nullptr, nullptr);
        for (auto& [key, converted] : _chunks) TheMixer().FreeChunk(converted->chunk);
        _chunks.clear();
        TheMixer().CloseAudio();
    }
    if (_audioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::Convert(const AudioClip& clip, float pitch, std::vector<Uint8>& out) const {
    // Linear interpolation to the device rate: the clips are synthesised tones, for which it is plenty.
    const double step = static_cast<double>(clip.Frequency()) * pitch / _frequency;
    const size_t inFrames = clip.SampleFrames();
    const size_t outFrames = std::max<size_t>(1, static_cast<size_t>(static_cast<double>(inFrames) / step));
    const int inChannels = clip.Channels();
    const std::vector<float>& in = clip.Data();
    std::vector<float> floats(outFrames * static_cast<size_t>(_channels));
    for (size_t f = 0; f < outFrames; ++f) {
        const double position = static_cast<double>(f) * step;
        const size_t i0 = std::min(static_cast<size_t>(position), inFrames - 1);
        const size_t i1 = std::min(i0 + 1, inFrames - 1);
        const float frac = static_cast<float>(position - static_cast<double>(i0));
        for (int c = 0; c < _channels; ++c) {
            const int source = std::min(c, inChannels - 1);  // mono to every speaker
            const float a = in[i0 * static_cast<size_t>(inChannels) + static_cast<size_t>(source)];
            const float b = in[i1 * static_cast<size_t>(inChannels) + static_cast<size_t>(source)];
            floats[f * static_cast<size_t>(_channels) + static_cast<size_t>(c)] =
                std::clamp(a + (b - a) * frac, -1.0f, 1.0f);
        }
    }

    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(_channels), _frequency,
                                         _format, static_cast<Uint8>(_channels), _frequency);
    if (needed < 0) return false;
    const size_t bytes = floats.size() * sizeof(float);
    out.assign(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)), 0);
    std::memcpy(out.data(), floats.data(), bytes);
    if (needed > 0) {
        cvt.buf = out.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) return false;
        out.resize(static_cast<size_t>(cvt.len_cvt));
    }
    return true;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClipPtr& clip, float pitch) {
    const int hundredths = static_cast<int>(std::lround(pitch * 100.0f));
    ChunkKey key{clip.get(), hundredths};
    auto found = _chunks.find(key);
    if (found != _chunks.end()) return found->second->chunk;

    auto converted = std::make_unique<Converted>();
    converted->clip = clip;
    if (!Convert(*clip, static_cast<float>(hundredths) / 100.0f, converted->bytes)) {
        Debug::LogError("Audio: cannot convert clip '" + clip->Name() + "': " + SDL_GetError());
        return nullptr;
    }
    // The chunk only borrows the bytes, which live as long as this cache entry.
    converted->chunk =
        TheMixer().QuickLoad_RAW(converted->bytes.data(), static_cast<Uint32>(converted->bytes.size()));
    if (!converted->chunk) {
        Debug::LogError("Audio: cannot make a sound of clip '" + clip->Name() + "': " + SDL_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = converted->chunk;
    _chunks.emplace(key, std::move(converted));
    return chunk;
}

int SdlAudioBackend::FreeChannel() {
    const int have = static_cast<int>(_channelVoices.size());
    for (int c = 0; c < have; ++c)
        if (!TheMixer().Playing(c)) return c;
    if (have >= MAX_CHANNELS) return -1;
    _channelVoices.resize(static_cast<size_t>(TheMixer().AllocateChannels(std::min(have * 2, MAX_CHANNELS))),
                          0);
    return static_cast<int>(_channelVoices.size()) > have ? have : -1;
}

int SdlAudioBackend::ToMixVolume(float gain) {
    return static_cast<int>(
        std::lround(std::clamp(gain * OutputLimiter::VOICE_HEADROOM, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlAudioBackend::Play(VoiceId voice, const AudioClipPtr& clip, const VoiceSettings& settings) {
    if (!_open || !clip) return;
    Mix_Chunk* chunk = ChunkFor(clip, settings.pitch);
    if (!chunk) return;
    const int channel = FreeChannel();
    if (channel < 0) return;  // every channel busy: dropped, as a full mixer would
    // The volume goes on before the sound starts, so it never blares for a moment.
    TheMixer().Volume(channel, ToMixVolume(settings.gain));
    if (TheMixer().PlayChannelTimed(channel, chunk, settings.loop ? -1 : 0, -1) < 0) return;
    if (VoiceId previous = _channelVoices[static_cast<size_t>(channel)]) _voiceChannels.erase(previous);
    _channelVoices[static_cast<size_t>(channel)] = voice;
    _voiceChannels[voice] = channel;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    auto found = _voiceChannels.find(voice);
    return found == _voiceChannels.end() ? -1 : found->second;
}

void SdlAudioBackend::Stop(VoiceId voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    TheMixer().HaltChannel(channel);
    _voiceChannels.erase(voice);
    _channelVoices[static_cast<size_t>(channel)] = 0;
}

void SdlAudioBackend::SetPaused(VoiceId voice, bool paused) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused)
        TheMixer().Pause(channel);
    else
        TheMixer().Resume(channel);
}

void SdlAudioBackend::SetGain(VoiceId voice, float gain) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    TheMixer().Volume(channel, ToMixVolume(gain));
}

}  // namespace engine
