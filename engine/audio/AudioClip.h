#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

namespace engine {

// Immutable PCM sound data: interleaved float samples in [-1, 1], mono or stereo. Clips are shared
// assets, held through std::shared_ptr<const AudioClip> by whoever plays them.
//
// A clip can also be made from a description whose samples are rendered only when something first
// reads them: its length is known at once, so sources time it and recorders log it the same, and a
// run that plays nothing aloud never pays for the samples. The first read renders them, from any
// thread, once.
class AudioClip {
public:
    // Fills in the samples of a clip made by Deferred; returns them (frames x channels floats), or
    // nothing when `stop` was requested before they were done.
    using SampleRenderer = std::function<std::vector<float>(std::stop_token stop)>;

    // Throws std::invalid_argument naming the clip when the layout is impossible (no samples, a rate
    // that is not positive, channels other than 1 or 2, or a sample count that does not fill the last
    // frame).
    static std::shared_ptr<const AudioClip> FromFloat(std::string name, std::vector<float> samples,
                                                      int channels, int frequency);
    // 16-bit samples, as a decoder or a recording delivers them.
    static std::shared_ptr<const AudioClip> FromInt16(std::string name, std::span<const int16_t> samples,
                                                      int channels, int frequency);
    // A clip of `sampleFrames` frames whose samples `render` makes on first read. Throws
    // std::invalid_argument as FromFloat does for an impossible layout.
    static std::shared_ptr<const AudioClip> Deferred(std::string name, size_t sampleFrames, int channels,
                                                     int frequency, SampleRenderer render);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }  // sample frames per second
    // Frames per channel.
    size_t SampleFrames() const { return _frames; }
    // Seconds of sound at pitch 1.
    float Length() const { return static_cast<float>(SampleFrames()) / static_cast<float>(_frequency); }
    // Renders a deferred clip's samples first when they are not made yet (and waits for a render that
    // another thread has begun). Throws std::logic_error when the renderer gives the wrong count.
    const std::vector<float>& Data() const;
    // A copy of the samples; a deferred clip that nothing has read yet renders them for this caller only
    // and stays unrendered, as a recorder that mixes down what it heard must leave it.
    std::vector<float> SamplesLeavingItAsItIs() const;
    // Whether the samples exist already (a deferred clip that nothing has read yet says false).
    bool HasSamples() const { return _rendered.load(std::memory_order_acquire); }
    // Renders the samples ahead of their first read unless `stop` is requested first; for a worker.
    void Prepare(std::stop_token stop) const;

    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);
    AudioClip(std::string name, size_t sampleFrames, int channels, int frequency, SampleRenderer render);

private:
    void CheckLayout(size_t sampleCount) const;
    // True once the samples are in place.
    bool Render(std::stop_token stop) const;

    std::string _name;
    int _channels;
    int _frequency;
    size_t _frames;
    mutable std::vector<float> _samples;
    mutable SampleRenderer _render;
    mutable std::mutex _renderMutex;
    mutable std::atomic<bool> _rendered{false};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
