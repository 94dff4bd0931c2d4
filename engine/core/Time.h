#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

class IWallClock;

// Monotonic real time in seconds. The loop reads it once a frame; tests step a manual one.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double NowSeconds() const = 0;
};

class SystemClock final : public IClock {
public:
    double NowSeconds() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

class ManualClock final : public IClock {
public:
    double NowSeconds() const override { return _now; }
    void Advance(double seconds) { _now += seconds; }
    void Set(double seconds) { _now = seconds; }

private:
    double _now = 0;
};

// Frame time as the game reads it: scaled for gameplay, unscaled for UI, autosave and real-time waits.
class Time {
public:
    static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;

    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static double Seconds() { return _time; }                  // scaled game clock since start
    static double UnscaledSeconds() { return _unscaledTime; }  // real clock since start
    static double RealtimeSinceStartup() { return _unscaledTime; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    static int64_t FrameCount() { return _frameCount; }
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // The clock the loop reads; null restores the system clock.
    static void SetClock(const IClock* clock);
    static const IClock& Clock();
    // The local date and time; null restores the system's.
    static void SetWallClock(const IWallClock* clock);
    static const IWallClock& WallClock();

    // Called by the loop at the start of every frame.
    static void BeginFrame();
    // Back to frame 0 with a scale of 1, keeping the clocks that were set.
    static void Reset();

private:
    static inline float _deltaTime = 0;
    static inline float _unscaledDeltaTime = 0;
    static inline double _time = 0;
    static inline double _unscaledTime = 0;
    static inline float _timeScale = 1;
    static inline int64_t _frameCount = 0;
    static inline int _targetFrameRate = 60;
    static inline double _lastClock = 0;
    static inline bool _started = false;
    static inline const IClock* _clock = nullptr;
    static inline const IWallClock* _wallClock = nullptr;
};

}  // namespace engine
