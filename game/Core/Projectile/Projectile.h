#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/math/Vec.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "framework/Pool/PooledObject.h"

namespace Quillfen {

class RangedUnit;

// A ranged unit's shot, pooled: flies straight on, strikes the first living unit it touches (the
// physics layers decide which side it can touch), and goes back to its pool on a strike or after
// LIFE_TIME seconds.
class Projectile : public Oxbrace::PooledObject, public engine::ITriggerHandler2D {
public:
    static constexpr float LIFE_TIME = 2.0f;

    static constexpr float DEFAULT_SPEED = 17;  // world units per second

    // What its template makes on it.
    struct Parts {
        float speed = DEFAULT_SPEED;
        // Look variants of the flying shot; one is picked per shot.
        std::vector<engine::ParticleBurst*> particles;
        // The figure drawn with each variant, in the same order (none for a variant that is its burst
        // alone). Variants are components switched on and off rather than objects, so handing a shot
        // out of its pool and back changes no object tree.
        std::vector<engine::Renderer*> looks;
        // Impact effect of each variant, in the same order; at least as many as particles.
        std::vector<const engine::Template*> explosionEffects;
        engine::Collider2D* collider = nullptr;
    };
    // The template hands them over once it has made them, the shot first on its object.
    void TakeParts(const Parts& parts);

    // Prepares a shot taken from its pool: owner, layer of the owner's side, position, heading.
    void Init(RangedUnit& owner, engine::Vec3 position, engine::Vec2 moveDir);
    // Shows one variant picked at random, hiding the others.
    void PlayProjectileEffect();
    // The chosen variant's impact effect at the position.
    void PlayHitEffect(engine::Vec3 position);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    RangedUnit* Owner() const { return _owner.Get(); }
    bool IsReturningToPool() const { return _returningToPool; }
    int EffectIndex() const { return _effectIndex; }
    engine::Vec3 MoveDir() const { return _moveDir; }

protected:
    // Reports a template with fewer impact effects than variants.
    void Awake() override;
    void Update() override;

private:
    float _speed = DEFAULT_SPEED;
    std::vector<engine::Ref<engine::ParticleBurst>> _particles;
    std::vector<engine::Ref<engine::Renderer>> _looks;
    std::vector<const engine::Template*> _explosionEffects;
    engine::Ref<engine::Collider2D> _collider;

    void BackToPool();

    engine::Ref<RangedUnit> _owner;
    float _timer = 0;
    bool _returningToPool = false;
    bool _launched = false;  // has moved since Init
    engine::Vec3 _moveDir;
    int _effectIndex = 0;
    engine::AudioClipPtr _hitClip;
};

}  // namespace Quillfen
