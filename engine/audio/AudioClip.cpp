/*
 * Builds clips from float or 16-bit samples. Both factories end in the constructor, which checks
 * the layout, so no clip exists with a shape that its length arithmetic cannot handle.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : _name(std::move(name)), _samples(std::move(samples)), _channels(channels), _frequency(frequency) {
    // Messages use _name because the name parameter has already been moved from.
    auto fail = [this](const std::string& what) {
        throw std::invalid_argument("audio clip '" + _name + "': " + what);
    };
    // This check comes first because the frame test below divides by the channel count. Five
    // samples in stereo fail that test, as one frame would lack its second channel.
    if (_channels != 1 && _channels != 2) fail("channels must be 1 or 2, got " + std::to_string(_channels));
    if (_frequency <= 0) fail("frequency must be positive, got " + std::to_string(_frequency));
    if (_samples.empty()) fail("has no samples");
    if (_samples.size() % static_cast<size_t>(_channels) != 0)
        fail(std::to_string(_samples.size()) + " samples do not make whole frames of " + std::to_string(_channels) +
             " channels");
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::string name, std::vector<float> samples, int channels,
                                                      int frequency) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::string name, std::span<const int16_t> samples,
                                                      int channels, int frequency) {
    std::vector<float> converted;
    converted.reserve(samples.size());
    // Dividing by 32768 maps -32768 to exactly -1 and 16384 to 0.5, while 32767 stays just under
    // 1.
    for (int16_t s : samples) converted.push_back(static_cast<float>(s) / 32768.0f);
    return FromFloat(std::move(name), std::move(converted), channels, frequency);
}

}  // namespace engine
