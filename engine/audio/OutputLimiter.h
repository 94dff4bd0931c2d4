#pragma once

#include <span>
#include <vector>

namespace engine {

// The last stage of every mix on its way to the speakers. Voices are summed at VOICE_HEADROOM of their
// gain, so that a few loud sounds at once still fit; when many meet (a volley of hits), the limiter
// turns the whole mix down smoothly, starting just before the peak arrives, and back up over
// RELEASE_SECONDS. No sample leaves above CEILING, and the waves keep their rounded tops instead of
// being cut flat. The output lags the input by LookAheadFrames().
class OutputLimiter {
public:
    static constexpr float VOICE_HEADROOM = 0.7f;
    static constexpr float CEILING = 0.89f;  // about 1 dB under full scale
    static constexpr float LOOK_AHEAD_SECONDS = 0.002f;
    static constexpr float RELEASE_SECONDS = 0.08f;

    // Throws std::invalid_argument for a rate or a channel count that is not positive.
    OutputLimiter(int frequency, int channels);

    // Limits interleaved frames in place; a partial frame at the end is left as it is.
    void Process(std::span<float> samples);
    int LookAheadFrames() const { return _window - 1; }
    int Channels() const { return _channels; }

private:
    int _channels;
    int _window;     // frames over which the gain finds the coming peaks and glides down to them
    float _release;  // share of the way back to full gain taken each frame
    float _gain = 1;
    std::vector<float> _delayed;  // the frames not yet sent, oldest at _next
    std::vector<float> _needed;   // the gain each of the last _window frames asks for
    std::vector<float> _lowest;   // the lowest need of each of the last _window windows
    int _next = 0;
    long long _frame = 0;
};

}  // namespace engine
