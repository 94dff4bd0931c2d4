#pragma once

namespace engine {

// The ears of the game: a global pause and a global volume over every source that does not opt out.
class AudioListener {
public:
    static bool Paused() { return _paused; }
    static void SetPaused(bool paused) { _paused = paused; }
    static float Volume() { return _volume; }
    // Clamped to [0, 1]; NaN counts as 0.
    static void SetVolume(float volume);
    static void Reset() {
        _paused = false;
        _volume = 1;
    }

private:
    static inline bool _paused = false;
    static inline float _volume = 1;
};

}  // namespace engine
