#pragma once

#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthBank.h"
#include "engine/audio/SynthSound.h"

namespace engine {

// Turns the short sound descriptions of assets/sounds/*.json into clips: oscillators (sine, square,
// triangle, saw, noise) through an ADSR envelope, pitch glides, vibrato, a one-pole low-pass, and note
// sequences in time with a tempo for the music loops. Rendering is deterministic: the same text gives
// the same samples. Every clip peaks at PEAK at most, so nothing clips however the voices add up.
class Synth {
public:
    static constexpr float PEAK = 0.89f;        // about -1 dBFS
    static constexpr float MAX_LENGTH = 60.0f;  // seconds
    static constexpr const char* ASSET_FOLDER = "sounds";

    // Reads and checks one description file. Throws std::runtime_error starting with `source`, then
    // the sound, the voice and what is wrong with it.
    static SynthBank ParseBank(std::string_view text, const std::string& source);
    // Seconds: `length` when given, else bars x beatsPerBar beats at the tempo.
    static float LengthOf(const SynthSound& sound);
    // Sample frames of the sound's clip at that rate.
    static size_t FramesOf(const SynthSound& sound, int sampleRate);
    // The mono samples, FramesOf of them; the sound must have passed ParseBank's checks. Gives nothing
    // when `stop` is requested part-way.
    static std::vector<float> RenderSamples(const SynthSound& sound, int sampleRate, std::stop_token stop);
    // A mono clip named after the sound, rendered on its first read (AudioClip::Deferred): a
    // description costs nothing until something plays it aloud.
    static AudioClipPtr Prepare(const SynthSound& sound, int sampleRate);
    // Checks a whole description file at once and prepares its clips.
    static std::vector<AudioClipPtr> PrepareBank(std::string_view text, const std::string& source);
    // Every *.json of the asset folder in name order. A name used twice, also across files, is an error.
    static std::vector<AudioClipPtr> PrepareAssetSounds();
};

}  // namespace engine
