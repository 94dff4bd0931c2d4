#include "engine/audio/OutputLimiter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

OutputLimiter::OutputLimiter(int frequency, int channels) : _channels(channels) {
    if (frequency <= 0 || channels <= 0)
        throw std::invalid_argument("OutputLimiter: needs a positive rate and channel count, not " +
                                    std::to_string(frequency) + " Hz and " + std::to_string(channels));
    const float rate = static_cast<float>(frequency);
    _window = std::max(2, static_cast<int>(std::lround(LOOK_AHEAD_SECONDS * rate)));
    _release = 1 - std::exp(-1 / (RELEASE_SECONDS * rate));
    _delayed.assign(static_cast<size_t>((_window - 1) * _channels), 0);
    _needed.assign(static_cast<size_t>(_window), 1);
    _lowest.assign(static_cast<size_t>(_window), 1);
}

// The gain for frame n is the mean, over the windows of _window frames that hold n, of each window's
// lowest need: every one of them is at most n's own need, so the frame leaves under the ceiling, and a
// mean of a sliding minimum moves in small steps, so no crest is pinned to the ceiling.
void OutputLimiter::Process(std::span<float> samples) {
    const size_t channels = static_cast<size_t>(_channels);
    const size_t window = static_cast<size_t>(_window);
    const size_t frames = samples.size() / channels;
    for (size_t f = 0; f < frames; ++f, ++_frame) {
        float* frame = samples.data() + f * channels;
        float peak = 0;
        for (size_t c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(frame[c]));
        const size_t slot = static_cast<size_t>(_frame % _window);
        _needed[slot] = peak > CEILING ? CEILING / peak : 1;
        _lowest[slot] = *std::min_element(_needed.begin(), _needed.end());
        float mean = 0;
        for (float lowest : _lowest) mean += lowest;
        mean /= static_cast<float>(window);
        _gain = std::min(mean, _gain + (1 - _gain) * _release);

        // The frame that came _window - 1 frames ago leaves; this one waits in its place.
        float* oldest = _delayed.data() + static_cast<size_t>(_next) * channels;
        for (size_t c = 0; c < channels; ++c) {
            const float out = oldest[c] * _gain;
            oldest[c] = frame[c];
            frame[c] = out;
        }
        _next = (_next + 1) % (_window - 1);
    }
}

}  // namespace engine
