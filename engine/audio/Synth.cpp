/*
 * Checks JSON sound descriptions and renders them to mono float samples. The checks run when a
 * bank is parsed, so the rendering code can look up a wave, divide by the tempo and parse the
 * notes again without handling errors. Preparing a clip only stores a copy of its description in a
 * callback. When that callback runs, each voice becomes a list of tones that are added into one
 * buffer, filtered and mixed; gain, the peak limit and the closing fade then apply to the whole
 * mix. Renders share no changing state.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/json/Json.h"
#include "engine/platform/Assets.h"

namespace engine {

namespace {

enum class EWave { Sine, Square, Triangle, Saw, Noise };

// Names match exactly, in lower case. CheckVoice turns nullopt into an error, and VoiceRenderer
// relies on that when it dereferences the result.
std::optional<EWave> WaveFromName(std::string_view name) {
    if (name == "sine") return EWave::Sine;
    if (name == "square") return EWave::Square;
    if (name == "triangle") return EWave::Triangle;
    if (name == "saw") return EWave::Saw;
    if (name == "noise") return EWave::Noise;
    return std::nullopt;
}

// One token of a sequence.
struct Step {
    // A Hold makes no tone of its own: TonesOf counts the Holds after a Notes step to lengthen
    // that note, so a Hold after a Rest stays silent.
    enum class EKind { Rest, Hold, Notes };
    EKind kind = EKind::Rest;
    std::vector<float> freqs;  // for Notes; empty with "x" (the voice's own freq)
};

// "A4" is 440 Hz; "C4" middle C. Octaves 0 to 8.
std::optional<float> NoteFrequency(std::string_view token) {
    // Counted from C, because the octave number changes at C; that is why A and B hold the highest
    // values.
    static constexpr int SEMITONES[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (token.size() < 2 || token.size() > 3) return std::nullopt;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(token[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = SEMITONES[letter - 'A'];
    size_t i = 1;
    if (token.size() == 3) {
        // The result may leave 0 to 11 and still be right: Cb4 gives -1 and lands on B3, and B#4
        // gives 12 and lands on C5.
        if (token[1] == '#')
            ++semitone;
        else if (token[1] == 'b')
            --semitone;
        else
            return std::nullopt;
        i = 2;
    }
    // In both forms i is now the last character, so nothing can follow the single octave digit.
    if (!std::isdigit(static_cast<unsigned char>(token[i])) || token[i] > '8') return std::nullopt;
    int octave = token[i] - '0';
    // C4 gives 12 * 5 + 0 = 60 and A4 gives 69, which makes the exponent below 0 and the result
    // exactly 440 Hz.
    int midi = 12 * (octave + 1) + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// Throws std::invalid_argument naming the token that is not understood.
std::vector<Step> ParseSteps(const std::string& notes) {
    std::vector<Step> steps;
    std::istringstream in(notes);
    std::string token;
    while (in >> token) {
        // Skipped before a Step is made, so a bar line takes no time and does not count in the
        // note number of an error.
        if (token == "|") continue;
        Step step;
        if (token == ".") {
            step.kind = Step::EKind::Rest;
        } else if (token == "-") {
            step.kind = Step::EKind::Hold;
        } else if (token == "x") {
            step.kind = Step::EKind::Notes;
        } else {
            step.kind = Step::EKind::Notes;
            size_t begin = 0;
            // The <= lets a trailing '+' fail: in "C4+" begin reaches 3, the token's size, and the
            // empty piece there is refused as a note. After a proper last note begin is size + 1
            // and the loop ends.
            while (begin <= token.size()) {
                size_t end = token.find('+', begin);
                if (end == std::string::npos) end = token.size();
                auto freq = NoteFrequency(std::string_view(token).substr(begin, end - begin));
                if (!freq)
                    throw std::invalid_argument(
                        "note " + std::to_string(steps.size() + 1) + " '" + token +
                        "' is not a note like C4, F#3 or Bb5, a chord like C4+E4, x, - or .");
                step.freqs.push_back(*freq);
                begin = end + 1;
            }
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

// A voiceIndex of SIZE_MAX means the sound as a whole; otherwise the voice is numbered from 1 in
// the message.
std::string Describe(const std::string& source, const SynthSound& sound, size_t voiceIndex) {
    std::string where = source + ": sound '" + sound.name + "'";
    if (voiceIndex != SIZE_MAX) where += " voice " + std::to_string(voiceIndex + 1);
    return where;
}

// Both bounds are allowed. The test asks for a value inside the range rather than outside it, so
// NaN, which fails every comparison, is refused too.
void CheckRange(const std::string& where, const char* field, float value, float low, float high) {
    if (value >= low && value <= high) return;
    std::ostringstream message;
    message << where << ": " << field << " is " << value << ", expected " << low << " to " << high;
    throw std::runtime_error(message.str());
}

void CheckVoice(const std::string& where, const SynthVoice& v, const SynthSound& sound, float length,
                int sampleRate) {
    if (!WaveFromName(v.wave))
        throw std::runtime_error(where + ": unknown wave '" + v.wave +
                                 "' (sine, square, triangle, saw or noise)");
    float nyquist = static_cast<float>(sampleRate) / 2.0f;
    CheckRange(where, "volume", v.volume, 0, 4);
    // For noise, freq is the rate of new random values, so it may reach one per sample; a tone has
    // to stay at or below half the sample rate. The lower limit of 1 also keeps TonesOf from
    // dividing by zero when it works out the glide.
    CheckRange(where, "freq", v.freq, 1, v.wave == "noise" ? static_cast<float>(sampleRate) : nyquist);
    // 0 means no glide, so it skips the range; a negative value does not and is refused.
    if (v.freqEnd != 0)
        CheckRange(where, "freqEnd", v.freqEnd, 1,
                   v.wave == "noise" ? static_cast<float>(sampleRate) : nyquist);
    CheckRange(where, "attack", v.attack, 0, Synth::MAX_LENGTH);
    CheckRange(where, "decay", v.decay, 0, Synth::MAX_LENGTH);
    CheckRange(where, "sustain", v.sustain, 0, 1);
    CheckRange(where, "release", v.release, 0, Synth::MAX_LENGTH);
    CheckRange(where, "duty", v.duty, 0.01f, 0.99f);
    CheckRange(where, "vibratoRate", v.vibratoRate, 0, 50);
    CheckRange(where, "vibratoDepth", v.vibratoDepth, 0, 12);
    CheckRange(where, "lowpass", v.lowpass, 0, nyquist);
    if (v.notes.empty()) {
        // The start must lie strictly before the end, so the upper bound is the largest float
        // below length. Start and length are checked only here because TonesOf ignores them for a
        // voice with notes.
        CheckRange(where, "start", v.start, 0, std::nextafter(length, 0.0f));
        CheckRange(where, "length", v.length, 0, Synth::MAX_LENGTH);
        return;
    }
    // A sound with its own length can get this far without a tempo, but TonesOf divides by the
    // tempo to time the steps.
    if (!(sound.tempo > 0))
        throw std::runtime_error(where + ": notes need the sound's tempo (beats per minute)");
    CheckRange(where, "step", v.step, 1.0f / 64.0f, 64);
    CheckRange(where, "gate", v.gate, 0.05f, 1);
    // Parsed only to find errors early and put the voice's place in front of them; TonesOf parses
    // the text again when rendering.
    std::vector<Step> steps;
    try {
        steps = ParseSteps(v.notes);
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error(where + ": " + e.what());
    }
    // Text made only of spaces or "|" parses without error into no steps, and TonesOf would then
    // take a remainder by zero.
    if (steps.empty()) throw std::runtime_error(where + ": notes has no notes");
}

}  // namespace

namespace {

// Deterministic noise, so a sound renders the same on every machine and every run.
class NoiseSource {
public:
    // A zero state would stay zero through the shifts and xors below, so a zero seed is replaced.
    explicit NoiseSource(uint32_t seed) : _state(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        // Maps the 32-bit state onto -1 to 1.
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t _state;
};

// Mixing in the voice's index gives each voice of a sound its own seed, so two noise layers do not
// repeat each other. Renaming a sound changes its noise.
uint32_t HashName(std::string_view name, size_t salt) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h ^ static_cast<uint32_t>(salt * 0x9E3779B9u);
}

// Rounds off the corners of a stepped wave within one sample of each jump, which keeps the square and
// saw from aliasing into harsh high tones.
float PolyBlep(float t, float dt) {
    // t is the phase, 0 to 1, and dt the phase covered by one sample. Just after a jump the
    // correction runs from -1 up to 0: at t = 0 a square's +1 becomes 0, the middle of the jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    // Just before the jump the correction rises from 0 towards 1, lifting a square's -1 to meet
    // the same middle.
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// A note to play: when, for how long before its release, and its glide.
struct Tone {
    double start = 0;  // seconds
    double hold = 0;   // seconds before the release begins
    float freqFrom = 440;
    float freqTo = 440;
};

// Adds tones into a buffer owned by the caller. It keeps references to the voice and the buffer,
// so both must outlive it. The noise runs on from tone to tone, so the order of Render calls
// affects the samples.
class VoiceRenderer {
public:
    VoiceRenderer(const SynthVoice& voice, int sampleRate, std::vector<float>& out, bool wrap, uint32_t seed)
        : _v(voice),
          _wave(*WaveFromName(voice.wave)),
          _rate(sampleRate),
          _out(out),
          _wrap(wrap),
          _noise(seed) {}

    void Render(const Tone& tone) {
        const double sr = _rate;
        const double total = tone.hold + _v.release;
        const int64_t count = static_cast<int64_t>(std::ceil(total * sr));
        const int64_t first = static_cast<int64_t>(std::llround(tone.start * sr));
        const int64_t size = static_cast<int64_t>(_out.size());
        // The glide multiplies the frequency by a fixed ratio per sample, so it covers equal
        // musical intervals in equal times, release included. A count of 0 is caught first, as it
        // would divide by zero.
        const double glidePerSample = tone.freqTo == tone.freqFrom || count == 0
                                          ? 1.0
                                          : std::pow(tone.freqTo / tone.freqFrom, 1.0 / count);
        // The release fades from the level actually reached, so a short note does not jump: with
        // an attack of 0.1 s and a hold of 0.05 s it starts from 0.5.
        const float holdLevel = Level(tone.hold);
        double freq = tone.freqFrom;
        double phase = 0;
        float held = _noise.Next();
        for (int64_t s = 0; s < count; ++s) {
            int64_t index = first + s;
            if (index >= size) {
                // Without wrap, whatever runs past the end is dropped. With it, index 1050 in a
                // buffer of 1000 is added at 50; FramesOf gives at least one frame, so the
                // remainder is defined.
                if (!_wrap) break;
                index %= size;
            }
            const double t = static_cast<double>(s) / sr;
            float level = t < tone.hold ? Level(t) : holdLevel * Release(t - tone.hold);
            double f = freq;
            // The depth is in semitones, so dividing by 12 gives octaves: a depth of 12 swings
            // between half and double the frequency. Only f is changed, which leaves the glide
            // kept in freq undisturbed.
            if (_v.vibratoDepth > 0)
                f *=
                    std::exp2(_v.vibratoDepth * std::sin(2.0 * std::numbers::pi * _v.vibratoRate * t) / 12.0);
            // Vibrato can push a high note past half the sample rate. The cap keeps PolyBlep's
            // zones at the two ends of the period from overlapping.
            const float dt = static_cast<float>(std::min(f / sr, 0.5));
            float sample = 0;
            const float p = static_cast<float>(phase);
            switch (_wave) {
                case EWave::Sine:
                    sample = static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
                    break;
                case EWave::Square: {
                    sample = p < _v.duty ? 1.0f : -1.0f;
                    // A square has two jumps. The rise sits at phase 0; the second call shifts the
                    // phase so that the fall at duty also lands on 0, and subtracts because that
                    // jump goes down.
                    sample += PolyBlep(p, dt);
                    sample -= PolyBlep(std::fmod(p + 1.0f - _v.duty, 1.0f), dt);
                    break;
                }
                case EWave::Triangle:
                    // Runs from -1 at phase 0 to 1 at 0.5 and back; with no jump it needs no
                    // correction.
                    sample = 1.0f - 4.0f * std::abs(p - 0.5f);
                    break;
                case EWave::Saw:
                    sample = 2.0f * p - 1.0f - PolyBlep(p, dt);
                    break;
                case EWave::Noise:
                    sample = held;
                    break;
            }
            // Added rather than assigned, so chord notes and overlapping releases sum.
            _out[static_cast<size_t>(index)] += sample * level;
            phase += f / sr;
            if (phase >= 1.0) {
                // Removes all whole periods, since noise with vibrato can advance by more than one
                // in a sample. Noise draws a new value at each wrap: at 4410 Hz and a rate of
                // 44100, each value lasts about ten samples.
                phase -= std::floor(phase);
                if (_wave == EWave::Noise) held = _noise.Next();
            }
            freq *= glidePerSample;
        }
    }

private:
    // Attack, decay and sustain, up to the release.
    float Level(double t) const {
        // With no attack the test fails, so there is no division by zero; the decay below works
        // the same way. With attack 0.005, decay 0.08 and sustain 0.6, the level at 0.045 s is
        // 0.8.
        if (t < _v.attack) return static_cast<float>(t / _v.attack);
        t -= _v.attack;
        if (t < _v.decay) return 1.0f - (1.0f - _v.sustain) * static_cast<float>(t / _v.decay);
        return _v.sustain;
    }
    float Release(double sinceRelease) const {
        if (_v.release <= 0) return 0;
        return std::max(0.0f, 1.0f - static_cast<float>(sinceRelease / _v.release));
    }

    const SynthVoice& _v;
    EWave _wave;
    int _rate;
    std::vector<float>& _out;
    bool _wrap;
    NoiseSource _noise;
};

void LowPass(std::vector<float>& samples, float cutoff, int sampleRate, bool loop) {
    // The share of the gap to the input that the output closes per sample: about 0.13 for a 1000
    // Hz cut-off at 44100 Hz. It nears 1 as the cut-off rises.
    const float a =
        1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoff / static_cast<float>(sampleRate));
    float y = 0;
    // A loop primes the filter with its own end, so the first samples continue from the last ones.
    if (loop)
        for (float x : samples) y += a * (x - y);
    for (float& x : samples) {
        y += a * (x - y);
        x = y;
    }
}

std::vector<Tone> TonesOf(const SynthVoice& v, const SynthSound& sound, float length) {
    std::vector<Tone> tones;
    // Kept as a ratio so that it suits any note: freq 440 with freqEnd 880 makes each note of a
    // sequence rise an octave.
    const float glide = v.freqEnd > 0 ? v.freqEnd / v.freq : 1.0f;
    if (v.notes.empty()) {
        float total = v.length > 0 ? v.length : length - v.start;
        Tone t;
        t.start = v.start;
        // The release counts towards the length: 0.2 s with a release of 0.05 holds for 0.15. A
        // tone shorter than its release holds for 0 and still plays the whole release.
        t.hold = std::max(0.0f, total - v.release);
        t.freqFrom = v.freq;
        t.freqTo = v.freq * glide;
        tones.push_back(t);
        return tones;
    }
    const std::vector<Step> pattern = ParseSteps(v.notes);
    // At tempo 120 a step of 0.5 beats lasts 0.25 s.
    const double stepSeconds = v.step * 60.0 / sound.tempo;
    // A hair of tolerance so that a bar that ends exactly at the end is not lost to rounding.
    const size_t stepCount = static_cast<size_t>(std::floor(length / stepSeconds + 1e-6));
    for (size_t i = 0; i < stepCount; ++i) {
        const Step& step = pattern[i % pattern.size()];
        if (step.kind != Step::EKind::Notes) continue;
        // Counts the steps this note fills, looking past the pattern's end into its next repeat
        // but not past the sound's end. For "C4 - - ." span is 3, and with 0.25 s steps and a gate
        // of 0.85 the note holds 0.6375 s. The loop still visits those Hold steps and skips them
        // above.
        size_t span = 1;
        while (i + span < stepCount && pattern[(i + span) % pattern.size()].kind == Step::EKind::Hold) ++span;
        Tone t;
        t.start = static_cast<double>(i) * stepSeconds;
        t.hold = static_cast<double>(span) * stepSeconds * v.gate;
        // This is "x": with freqs empty, the loop below adds nothing more.
        if (step.freqs.empty()) {
            t.freqFrom = v.freq;
            t.freqTo = v.freq * glide;
            tones.push_back(t);
        }
        for (float f : step.freqs) {
            t.freqFrom = f;
            t.freqTo = f * glide;
            tones.push_back(t);
        }
    }
    return tones;
}

}  // namespace

float Synth::LengthOf(const SynthSound& sound) {
    // An explicit length wins over the bars. Otherwise 4 bars of 4 beats at tempo 120 last 8 s,
    // and a result of 0 means that neither was given, which ParseBank refuses.
    if (sound.length > 0) return sound.length;
    if (sound.tempo > 0 && sound.bars > 0 && sound.beatsPerBar > 0)
        return static_cast<float>(sound.bars * sound.beatsPerBar) * 60.0f / sound.tempo;
    return 0;
}

SynthBank Synth::ParseBank(std::string_view text, const std::string& source) {
    SynthBank bank;
    std::string error;
    if (!json::FromJson(text, bank, &error)) throw std::runtime_error(source + ": " + error);
    CheckRange(source + ": sampleRate", "value", static_cast<float>(bank.sampleRate), 8000, 96000);
    std::map<std::string, size_t> seen;
    for (size_t i = 0; i < bank.sounds.size(); ++i) {
        const SynthSound& sound = bank.sounds[i];
        if (sound.name.empty())
            throw std::runtime_error(source + ": sound " + std::to_string(i + 1) + " has no name");
        if (!seen.emplace(sound.name, i).second)
            throw std::runtime_error(source + ": sound '" + sound.name + "' is described twice");
        const std::string where = Describe(source, sound, SIZE_MAX);
        if (sound.length < 0) throw std::runtime_error(where + ": length is negative");
        // A tempo or bars of 0 passes here, since a sound with its own length needs neither; the
        // length check below catches a sound that has no length either way.
        if (sound.tempo < 0 || sound.bars < 0 || sound.beatsPerBar <= 0)
            throw std::runtime_error(where + ": tempo, bars and beatsPerBar must be positive");
        float length = LengthOf(sound);
        if (length <= 0)
            throw std::runtime_error(where + ": give its length in seconds, or a tempo and a number of bars");
        // Also bounds the memory of a render: 60 s at 96000 Hz is 5.76 million frames.
        CheckRange(where, "length", length, 0, MAX_LENGTH);
        CheckRange(where, "gain", sound.gain, 0, 4);
        if (sound.voices.empty()) throw std::runtime_error(where + ": has no voices");
        for (size_t v = 0; v < sound.voices.size(); ++v)
            CheckVoice(Describe(source, sound, v), sound.voices[v], sound, length, bank.sampleRate);
    }
    return bank;
}

size_t Synth::FramesOf(const SynthSound& sound, int sampleRate) {
    // Even a very short sound gets one frame, which Render's wrap-around depends on.
    return std::max<size_t>(
        1, static_cast<size_t>(std::llround(LengthOf(sound) * static_cast<float>(sampleRate))));
}

std::vector<float> Synth::RenderSamples(const SynthSound& sound, int sampleRate, std::stop_token stop) {
    const size_t frames = FramesOf(sound, sampleRate);
    const float length = LengthOf(sound);
    std::vector<float> mix(frames, 0.0f);
    std::vector<float> voiceSamples(frames);
    for (size_t v = 0; v < sound.voices.size(); ++v) {
        const SynthVoice& voice = sound.voices[v];
        // One buffer serves all voices in turn, so the previous voice must be cleared out first.
        std::fill(voiceSamples.begin(), voiceSamples.end(), 0.0f);
        VoiceRenderer renderer(voice, sampleRate, voiceSamples, sound.loop, HashName(sound.name, v));
        for (const Tone& tone : TonesOf(voice, sound, length)) {
            // Checked between tones, so a stop takes effect once the current tone is finished, and
            // the partial mix is dropped.
            if (stop.stop_requested()) return {};
            renderer.Render(tone);
        }
        // Filtered before mixing, so each cut-off touches only its own voice.
        if (voice.lowpass > 0) LowPass(voiceSamples, voice.lowpass, sampleRate, sound.loop);
        for (size_t i = 0; i < frames; ++i) mix[i] += voiceSamples[i] * voice.volume;
    }

    float peak = 0;
    for (float& s : mix) {
        s *= sound.gain;
        peak = std::max(peak, std::abs(s));
    }
    // Only ever turns the mix down: a peak of 1.78 halves every sample, while a quieter mix keeps
    // its level.
    if (peak > PEAK)
        for (float& s : mix) s *= PEAK / peak;
    // A loop is left alone, because a fade would put a dip where its end meets its start.
    if (!sound.loop) {
        // A few milliseconds of fade, so a tail cut by the end does not click.
        const size_t fade = std::min(frames, static_cast<size_t>(sampleRate / 300));
        // i counts back from the last frame, which becomes 0. At 44100 Hz the fade covers 147
        // frames, or the whole sound if that is shorter.
        for (size_t i = 0; i < fade; ++i)
            mix[frames - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    return mix;
}

AudioClipPtr Synth::Prepare(const SynthSound& sound, int sampleRate) {
    // The callback holds its own copy of the sound, since the bank in PrepareBank is gone by the
    // time it runs. The frame count promised here matches the render because both come from
    // FramesOf.
    return AudioClip::Deferred(
        sound.name, FramesOf(sound, sampleRate), 1, sampleRate,
        [sound, sampleRate](std::stop_token stop) { return RenderSamples(sound, sampleRate, stop); });
}

std::vector<AudioClipPtr> Synth::PrepareBank(std::string_view text, const std::string& source) {
    SynthBank bank = ParseBank(text, source);
    std::vector<AudioClipPtr> clips;
    clips.reserve(bank.sounds.size());
    for (const SynthSound& sound : bank.sounds) clips.push_back(Prepare(sound, bank.sampleRate));
    return clips;
}

std::vector<AudioClipPtr> Synth::PrepareAssetSounds() {
    namespace fs = std::filesystem;
    const fs::path folder = Assets::PathOf(ASSET_FOLDER);
    std::error_code ec;
    std::vector<fs::path> files;
    // With an error code, opening or advancing the iterator reports failure instead of throwing;
    // the loop then ends and the check below it throws one readable message.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    if (ec)
        throw std::runtime_error("cannot read the sound descriptions in " + folder.string() + ": " +
                                 ec.message());
    // Directory order is unspecified; sorting fixes the order of the clips and which file a
    // duplicate name is blamed on.
    std::sort(files.begin(), files.end());

    std::vector<AudioClipPtr> clips;
    std::map<std::string, std::string> fileOf;
    for (const fs::path& file : files) {
        const std::string relative = std::string(ASSET_FOLDER) + "/" + file.filename().string();
        auto text = Assets::ReadText(relative);
        if (!text) throw std::runtime_error("cannot read " + file.string());
        for (AudioClipPtr& clip : PrepareBank(*text, relative)) {
            // ParseBank has already refused duplicates within a file, so this finds those between
            // files. A failed emplace keeps the first entry, whose file the message names.
            auto [at, added] = fileOf.emplace(clip->Name(), relative);
            if (!added)
                throw std::runtime_error(relative + ": sound '" + clip->Name() + "' is also described in " +
                                         at->second);
            clips.push_back(std::move(clip));
        }
    }
    return clips;
}

}  // namespace engine
