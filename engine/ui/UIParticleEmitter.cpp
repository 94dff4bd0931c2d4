/*
 * Runs timed bursts of particles that spread out from the element and may then fly to an
 * attractor. Play arms the bursts, and Update calls Simulate, which moves the particles, fires
 * bursts that are due and then raises the events. Particles live in world space and are converted
 * to screen pixels in Draw. Playing ends once every armed burst has fired, but onStopped waits
 * until the last particle is gone.
 */
#include "engine/ui/UIParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"

namespace engine {

void UIParticleEmitter::AddBurst(float time, int count) {
    if (count > 0) _bursts.push_back({std::max(0.0f, time), count});
}

// Particles still in flight are kept; only the clock and the burst flags start again.
void UIParticleEmitter::Play() {
    _time = 0;
    _burstFired.assign(_bursts.size(), false);
    _playing = true;
    _alive = true;
}

void UIParticleEmitter::Stop() {
    _playing = false;
    FinishIfDone();
}

void UIParticleEmitter::Clear() {
    _particles.clear();
    FinishIfDone();
}

void UIParticleEmitter::FinishIfDone() {
    if (_alive && !_playing && _particles.empty()) {
        // Cleared before the event, so onStopped is raised once per run and a listener may call
        // Play.
        _alive = false;
        onStopped.Invoke();
    }
}

void UIParticleEmitter::Emit(int count, float age) {
    RectTransform* rect = GetRectTransform();
    if (!rect) return;
    Affine2D toWorld = rect->LayoutToWorld();
    Vec2 origin = toWorld.Apply({0, 0});
    float unitsToWorld = toWorld.ApplyVector({0, 1}).Length();
    for (int i = 0; i < count; ++i) {
        float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        float speed =
            startSpeed * (1 - std::clamp(speedVariation, 0.0f, 1.0f) * Random::Value()) * unitsToWorld;
        Particle p;
        p.position = origin;
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        // A lifetime above zero keeps the division by it in Draw valid.
        p.lifetime = std::max(startLifetime, 1e-3f);
        p.age = std::min(age, p.lifetime);
        _particles.push_back(p);
    }
}

void UIParticleEmitter::Simulate(float dt) {
    if (dt < 0) dt = 0;
    const RectTransform* target = attractor.Get();
    const Vec2 goal = target ? target->LayoutToWorld().Apply({0, 0}) : Vec2{};
    // Exponential damping gives the same slowdown however the time is cut into steps.
    const float keep = std::exp(-spreadDamping * dt);

    int arrived = 0;
    for (size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.age += dt;
        const float spreadTime = std::clamp(attractDelay, 0.0f, 1.0f) * p.lifetime;
        if (!target || p.age < spreadTime) {
            p.velocity = p.velocity * keep;
            p.position += p.velocity * dt;
        } else {
            if (!p.released) {
                p.released = true;
                p.releasedFrom = p.position;
            }
            float span = p.lifetime - spreadTime;
            float t = span > 0 ? std::clamp((p.age - spreadTime) / span, 0.0f, 1.0f) : 1;
            p.position = Vec2::Lerp(p.releasedFrom, goal, t * t);  // gathers pace towards the target
        }
        if (p.age >= p.lifetime) {
            if (target) ++arrived;
            // The last particle takes the freed slot, and i stays put so that it gets its own
            // step.
            _particles[i] = _particles.back();
            _particles.pop_back();
            continue;
        }
        ++i;
    }

    if (_playing) {
        _time += dt;
        bool pending = false;
        // Bursts added after Play have no flag yet, so they wait for the next Play.
        for (size_t b = 0; b < _bursts.size() && b < _burstFired.size(); ++b) {
            if (_burstFired[b]) continue;
            if (_time >= _bursts[b].time) {
                _burstFired[b] = true;
                // A burst due at 0.10 s but noticed at 0.13 s starts its particles at age 0.03, so
                // they expire on time.
                Emit(_bursts[b].count, _time - _bursts[b].time);
            } else {
                pending = true;
            }
        }
        if (!pending) _playing = false;
    }

    // Listeners may play, clear or stop the emitter, so they are told only after the step.
    for (int i = 0; i < arrived; ++i) onParticleArrived.Invoke();
    // Tested after the arrival listeners have run: if one of them called Play, this was not the
    // last arrival.
    if (arrived > 0 && !_playing && _particles.empty()) onLastParticleArrived.Invoke();
    FinishIfDone();
}

void UIParticleEmitter::OnEnable() {
    Graphic::OnEnable();
    if (playOnEnable) Play();
}

void UIParticleEmitter::Update() {
    Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void UIParticleEmitter::Draw(UIDrawContext& context) {
    const float screenHeight = static_cast<float>(Screen::Height());
    const Vec2 size = particleSize * context.pixelsPerUnit;
    const Color tint = DrawColor(context);
    for (const Particle& p : _particles) {
        Color c = Color::Lerp(startColor, endColor, p.age / p.lifetime) * tint;
        particleSprite.Draw(*context.backend,
                            Rect::FromCenter({p.position.x, screenHeight - p.position.y}, size),
                            c * particleSprite.color, context.pixelsPerUnit);
    }
}

}  // namespace engine
