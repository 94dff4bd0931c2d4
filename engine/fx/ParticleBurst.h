#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"

namespace engine {

// A burst of short-lived particles drawn as small shapes: hits, merges, sparks. Play emits
// burstCount particles at once and, when looping, emissionRate more per second until Stop. A stopped
// burst lets its particles finish; onStopped is raised once per Play, at the moment nothing is
// emitting and no particle is left. The particle store is sized once (maxParticles), so a playing
// burst does not allocate. Playback follows scaled game time unless unscaledTime.
class ParticleBurst : public Renderer {
public:
    int maxParticles = 64;  // particles beyond this are not emitted
    int burstCount = 12;
    float lifetime = 0.6f;       // seconds
    float startSpeedMin = 1.5f;  // world units per second
    float startSpeedMax = 3.0f;
    float direction = 90;     // degrees, counter-clockwise from +x, turned with the object
    float spread = 360;       // width of the cone around direction, degrees
    float emitRadius = 0;     // particles start anywhere within this distance of the object
    Vec2 gravity{0, -6};      // world units per second squared
    float startSize = 0.18f;  // world units
    float endSize = 0.04f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);  // both multiplied by the renderer's colour
    EShape shape = EShape::Circle;                 // Circle or Rectangle
    bool loop = false;
    float emissionRate = 0;  // particles per second while a looping burst plays
    bool playOnEnable = true;
    bool simulateInWorldSpace = true;  // false: particles move with the object
    bool unscaledTime = false;
    uint32_t randomSeed = 0;  // 0: a different sequence per burst

    Event<> onStopped;

    // Emits the burst and, when looping, starts the rate. Does nothing while a loop is emitting; a
    // single burst called again bursts again.
    void Play();
    // Stops emitting; live particles play out.
    void Stop();
    // Stops emitting and removes every particle.
    void StopAndClear();
    // Removes every particle; emission goes on.
    void Clear();
    // Emits count particles now, whether playing or not.
    void Emit(int count);

    // From Play until onStopped: emitting, or particles of the play still alive.
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    // Advances the particles by dt seconds; the engine calls it every frame with the frame's time.
    void Simulate(float dt);

    void Draw(IRenderBackend& backend, const Camera& camera) const override;
    std::optional<Rect> ScreenRect(const Camera& camera) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
    };

    void Reserve();
    float RandomUnit();  // in [0, 1)
    void EmitOne();
    // Raises onStopped once when the burst has fully finished.
    void CheckFinished();
    Vec2 WorldPosition(const Particle& p) const;

    std::vector<Particle> _particles;
    float _emitCarry = 0;  // fractional particles owed by the rate
    uint32_t _random = 0;
    bool _playing = false;
    bool _emitting = false;
    bool _stopReported = true;
};

}  // namespace engine
