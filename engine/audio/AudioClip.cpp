/*
 * Holds sound samples that are either given at construction or rendered on first demand. Both
 * constructors check the layout before a clip can be used. For a deferred clip, Data and Prepare
 * go through Render, which fills in the samples under a mutex and then sets an atomic flag; once
 * that flag is seen set, the samples no longer change and are read without the lock.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine {

// _frames is worked out from the samples before they are moved away, which relies on _frames being
// declared before _samples. The test for channels above 0 avoids a division by zero, as
// CheckLayout rejects bad values only afterwards.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : _name(std::move(name)),
      _channels(channels),
      _frequency(frequency),
      _frames(channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0),
      _samples(std::move(samples)) {
    CheckLayout(_samples.size());
    _rendered.store(true, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, size_t sampleFrames, int channels, int frequency,
                     SampleRenderer render)
    : _name(std::move(name)),
      _channels(channels),
      _frequency(frequency),
      _frames(sampleFrames),
      _render(std::move(render)) {
    CheckLayout(channels > 0 ? sampleFrames * static_cast<size_t>(channels) : sampleFrames);
    if (!_render)
        throw std::invalid_argument("audio clip '" + _name + "': has no samples and nothing to render them");
}

void AudioClip::CheckLayout(size_t sampleCount) const {
    auto fail = [this](const std::string& what) {
        throw std::invalid_argument("audio clip '" + _name + "': " + what);
    };
    if (_channels != 1 && _channels != 2) fail("channels must be 1 or 2, got " + std::to_string(_channels));
    if (_frequency <= 0) fail("frequency must be positive, got " + std::to_string(_frequency));
    if (sampleCount == 0) fail("has no samples");
    if (sampleCount % static_cast<size_t>(_channels) != 0)
        fail(std::to_string(sampleCount) + " samples do not make whole frames of " +
             std::to_string(_channels) + " channels");
}

// The flag is checked again under the lock because another thread may have finished rendering
// while this one waited. A renderer that throws or gives the wrong count leaves the clip
// unrendered.
bool AudioClip::Render(std::stop_token stop) const {
    std::lock_guard lock(_renderMutex);
    if (_rendered.load(std::memory_order_relaxed)) return true;
    std::vector<float> samples = _render(stop);
    // An empty result after a stop request means the work was given up: the renderer is kept, so a
    // later read can start again.
    if (samples.empty() && stop.stop_requested()) return false;
    if (samples.size() != _frames * static_cast<size_t>(_channels))
        throw std::logic_error("audio clip '" + _name + "': rendered " + std::to_string(samples.size()) +
                               " samples, expected " +
                               std::to_string(_frames * static_cast<size_t>(_channels)));
    _samples = std::move(samples);
    _render = nullptr;  // what it captured (the description) is not needed any more
    // The release store comes after the samples are in place and pairs with the acquire load in
    // HasSamples, so a thread that sees true also sees the finished samples.
    _rendered.store(true, std::memory_order_release);
    return true;
}

const std::vector<float>& AudioClip::Data() const {
    // An empty stop token never reports a stop, so this call either fills in the samples or
    // throws.
    if (!HasSamples()) Render({});
    return _samples;
}

std::vector<float> AudioClip::SamplesLeavingItAsItIs() const {
    {
        // The lock is held while rendering because Render clears _render once it is done. The copy
        // at the end needs no lock, since rendered samples stay as they are.
        std::lock_guard lock(_renderMutex);
        if (!_rendered.load(std::memory_order_relaxed)) {
            std::vector<float> samples = _render({});
            if (samples.size() != _frames * static_cast<size_t>(_channels))
                throw std::logic_error("audio clip '" + _name + "': rendered " +
                                       std::to_string(samples.size()) + " samples, expected " +
                                       std::to_string(_frames * static_cast<size_t>(_channels)));
            return samples;
        }
    }
    return _samples;
}

void AudioClip::Prepare(std::stop_token stop) const {
    if (!HasSamples()) Render(stop);
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::string name, std::vector<float> samples,
                                                      int channels, int frequency) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::string name, std::span<const int16_t> samples,
                                                      int channels, int frequency) {
    std::vector<float> converted;
    converted.reserve(samples.size());
    // Dividing by 32768 maps -32768 to -1 and 16384 to 0.5; the largest value, 32767, lands just
    // below 1.
    for (int16_t s : samples) converted.push_back(static_cast<float>(s) / 32768.0f);
    return FromFloat(std::move(name), std::move(converted), channels, frequency);
}

std::shared_ptr<const AudioClip> AudioClip::Deferred(std::string name, size_t sampleFrames, int channels,
                                                     int frequency, SampleRenderer render) {
    return std::make_shared<const AudioClip>(std::move(name), sampleFrames, channels, frequency,
                                             std::move(render));
}

}  // namespace engine
