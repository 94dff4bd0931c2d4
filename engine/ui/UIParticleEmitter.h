#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine {

// Bursts of small sprites in a canvas (coins, stars). Each particle leaves the emitter's position in
// a random direction, slows down, and when an attractor is set flies to it for the rest of its life,
// arriving exactly when its lifetime ends; arrivals are reported one by one and once more for the
// last particle of the play. Without an attractor particles simply fade out where they are.
// The emitter's own rectangle is not drawn; particles are drawn where the emitter sits in the tree.
class UIParticleEmitter : public Graphic {
public:
    struct Burst {
        float time = 0;  // seconds after Play
        int count = 1;
    };

    Sprite particleSprite = Sprite::Circle(Color::FromBytes(255, 206, 64));
    Vec2 particleSize{48, 48};  // canvas units
    Color startColor = Color::White();
    Color endColor = Color::White();  // colour over life: from start to end
    float startLifetime = 1;          // seconds
    float startSpeed = 900;           // canvas units per second, at birth
    float speedVariation = 0.4f;      // each particle's speed is startSpeed times 1 - variation .. 1
    float spreadDamping = 4;          // how fast the outward speed dies away, per second
    float attractDelay = 0.3f;        // share of the lifetime spent spreading before the pull begins
    bool useUnscaledTime = true;      // UI effects keep going while the game is paused
    bool playOnEnable = false;
    Ref<RectTransform> attractor;

    Event<> onParticleArrived;
    Event<> onLastParticleArrived;
    Event<> onStopped;  // once every particle of a play is gone, however it ended

    UIParticleEmitter() { raycastTarget = false; }

    void AddBurst(float time, int count);
    void ClearBursts() { _bursts.clear(); }
    const std::vector<Burst>& Bursts() const { return _bursts; }

    // Starts the bursts from the beginning; particles of an earlier play keep flying.
    void Play();
    // No further bursts; flying particles finish their flight.
    void Stop();
    // Removes every particle at once, without arrival events.
    void Clear();
    bool IsPlaying() const { return _playing; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    // For tests and effects driven by hand: advances the simulation by dt seconds.
    void Simulate(float dt);

    void Draw(UIDrawContext& context) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        Vec2 position;  // UI world space
        Vec2 velocity;
        Vec2 releasedFrom;  // where the pull towards the attractor began
        float age = 0;
        float lifetime = 1;
        bool released = false;
    };

    void Emit(int count, float age);
    void FinishIfDone();

    std::vector<Burst> _bursts;
    std::vector<bool> _burstFired;
    std::vector<Particle> _particles;
    float _time = 0;
    bool _playing = false;
    bool _alive = false;  // a play has particles or bursts left
};

}  // namespace engine
