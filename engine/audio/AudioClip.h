#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Immutable PCM sound data: interleaved float samples in [-1, 1], mono or stereo. Clips are shared
// assets, held through std::shared_ptr<const AudioClip> by whoever plays them.
class AudioClip {
public:
    // Throws std::invalid_argument naming the clip when the layout is impossible (no samples, a rate
    // that is not positive, channels other than 1 or 2, or a sample count that does not fill the last
    // frame).
    static std::shared_ptr<const AudioClip> FromFloat(std::string name, std::vector<float> samples, int channels,
                                                      int frequency);
    // 16-bit samples, as a decoder or a recording delivers them.
    static std::shared_ptr<const AudioClip> FromInt16(std::string name, std::span<const int16_t> samples,
                                                      int channels, int frequency);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }  // sample frames per second
    // Frames per channel.
    size_t SampleFrames() const { return _samples.size() / static_cast<size_t>(_channels); }
    // Seconds of sound at pitch 1.
    float Length() const { return static_cast<float>(SampleFrames()) / static_cast<float>(_frequency); }
    const std::vector<float>& Data() const { return _samples; }

    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);

private:
    std::string _name;
    std::vector<float> _samples;
    int _channels;
    int _frequency;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
