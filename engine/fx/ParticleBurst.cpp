#include "engine/fx/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
// Bursts made without a seed still differ from one another, and never touch the game's generator.
uint32_t NextSeed() {
    static uint32_t counter = 0x9E3779B9u;
    counter += 0x6D2B79F5u;
    // The low bit keeps the seed nonzero: xorshift would stay at zero forever, and RandomUnit
    // reads zero as not yet seeded.
    return counter | 1u;
}
}  // namespace

void ParticleBurst::Reserve() {
    if (maxParticles < 0) maxParticles = 0;
    if (_particles.capacity() < static_cast<size_t>(maxParticles))
        _particles.reserve(static_cast<size_t>(maxParticles));
}

float ParticleBurst::RandomUnit() {
    // Seeded on the first draw only, since a nonzero xorshift state never reaches zero; changing
    // randomSeed after that has no effect.
    if (_random == 0) _random = randomSeed ? randomSeed : NextSeed();
    // xorshift32: cheap, and each burst keeps its own sequence.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, still below
    // 1.
    return static_cast<float>(_random >> 8) * (1.0f / 16777216.0f);
}

void ParticleBurst::EmitOne() {
    if (_particles.size() >= static_cast<size_t>(std::max(0, maxParticles))) return;
    Particle p;
    // With direction 90 and spread 60 this gives angles from 60 up to just under 120 degrees.
    float angle = (direction + (RandomUnit() - 0.5f) * spread) * DEG2RAD;
    float speed = startSpeedMin + (startSpeedMax - startSpeedMin) * RandomUnit();
    Vec2 dir{std::cos(angle), std::sin(angle)};
    Vec2 start{};
    if (emitRadius > 0) {
        float a = RandomUnit() * 360 * DEG2RAD;
        float r = emitRadius * std::sqrt(RandomUnit());  // even over the disc, not bunched at the centre
        start = {std::cos(a) * r, std::sin(a) * r};
    }
    if (simulateInWorldSpace) {
        const Transform& t = transform();
        Affine2D m = t.LocalToWorld();
        p.position = m.Apply(start);
        // Normalizing after the transform keeps the object's scale out of the speed.
        p.velocity = m.ApplyVector(dir).Normalized() * speed;
    } else {
        p.position = start;
        p.velocity = dir * speed;
    }
    // The floor keeps Draw from dividing by zero.
    p.lifetime = std::max(1e-4f, lifetime);
    _particles.push_back(p);
}

void ParticleBurst::Emit(int count) {
    Reserve();
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleBurst::Play() {
    if (_emitting) return;
    _playing = true;
    _emitting = loop;
    _stopReported = false;
    _emitCarry = 0;
    Emit(burstCount);
    // A non-looping play that emitted nothing finishes here, so onStopped can fire before Play
    // returns.
    CheckFinished();
}

void ParticleBurst::Stop() {
    _emitting = false;
    CheckFinished();
}

void ParticleBurst::StopAndClear() {
    _emitting = false;
    _particles.clear();
    CheckFinished();
}

void ParticleBurst::Clear() {
    _particles.clear();
    CheckFinished();
}

void ParticleBurst::CheckFinished() {
    if (_emitting || !_particles.empty()) return;
    _playing = false;
    if (_stopReported) return;
    _stopReported = true;  // before the call, so a listener that plays again starts a fresh report
    onStopped();
}

void ParticleBurst::Simulate(float dt) {
    if (dt > 0) {
        // Worked out once: the particles' writes could be to the burst's own fields as far as the
        // compiler knows, so it would read and multiply them again for every particle.
        const Vec2 fall = gravity * dt;
        Particle* particles = _particles.data();
        size_t count = _particles.size();
        for (size_t i = 0; i < count;) {
            Particle& p = particles[i];
            p.age += dt;
            if (p.age >= p.lifetime) {
                p = particles[--count];  // order does not matter to a burst, and this keeps it O(1)
                continue;
            }
            p.velocity += fall;
            p.position += p.velocity * dt;
            ++i;
        }
        _particles.resize(count);
        if (_emitting && emissionRate > 0) {
            _emitCarry += emissionRate * dt;
            int n = static_cast<int>(_emitCarry);
            _emitCarry -= static_cast<float>(n);
            Emit(n);
        }
    }
    if (_playing) CheckFinished();
}

void ParticleBurst::OnEnable() {
    Renderer::OnEnable();
    Reserve();
    if (playOnEnable) Play();
}

void ParticleBurst::OnDisable() {
    // A pooled effect put away mid-burst comes back clean; nobody is waiting on a hidden effect.
    _particles.clear();
    _emitting = false;
    _playing = false;
    // Counts as already reported, so a later Stop or Clear on the disabled burst raises nothing.
    _stopReported = true;
    Renderer::OnDisable();
}

void ParticleBurst::Update() {
    Simulate(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

Vec2 ParticleBurst::WorldPosition(const Particle& p) const {
    return simulateInWorldSpace ? p.position : transform().LocalToWorld().Apply(p.position);
}

void ParticleBurst::Draw(IRenderBackend& backend, const Camera& camera) const {
    // Many bursts of a fight wait in their pools with nothing left to show.
    if (_particles.empty()) return;
    const Camera::ScreenMap toScreen = camera.WorldToScreen();
    const float ppu = toScreen.ppu;
    // Particles simulated in the world are already where they are drawn.
    const Affine2D toWorld = simulateInWorldSpace ? Affine2D{} : transform().LocalToWorld();
    // Copied out of the burst: as far as the compiler knows each draw call could change them, so it
    // would read them all again for every particle.
    const Color from = startColor, to = endColor, tint = color;
    const float sizeFrom = startSize, sizeTo = endSize;
    const bool inWorld = simulateInWorldSpace, squares = shape == EShape::Rectangle;
    for (const Particle& p : _particles) {
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        Color c = Color::Lerp(from, to, t) * tint;
        if (c.a <= 0) continue;
        float size = (sizeFrom + (sizeTo - sizeFrom) * t) * ppu;
        if (size <= 0) continue;
        Vec2 s = toScreen(inWorld ? p.position : toWorld.Apply(p.position));
        if (squares)
            backend.FillRect(Rect::FromCenter(s, {size, size}), c);
        else
            backend.FillCircle(s, size * 0.5f, c);
    }
}

std::optional<Rect> ParticleBurst::ScreenRect(const Camera& camera) const {
    // Stays empty when there are no particles, so the first one sets the box instead of stretching
    // it from the origin.
    std::optional<Rect> box;
    for (const Particle& p : _particles) {
        Vec2 s = camera.WorldToScreenPoint(WorldPosition(p));
        Rect r{s.x, s.y, 0, 0};
        box = box ? box->Union(r) : r;
    }
    return box;
}

}  // namespace engine
