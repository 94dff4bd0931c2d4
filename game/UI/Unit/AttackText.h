#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "framework/Pool/PooledObject.h"

namespace engine {
class Transform;
class GameObject;
class TextRenderer;
}  // namespace engine

namespace Quillfen {

// The damage a unit just took, written over it for one second of game time and then returned to its
// pool. White over the player's units, red over the enemy's. Hits that land on a unit within
// GATHER_SECONDS of its number's first add up in that number. Its motion comes from its template; where
// several show at once, AttackTextLayout keeps each clear of the others.
class AttackText : public Oxbrace::PooledObject {
public:
    static constexpr float LIFETIME = 1;
    static constexpr float GATHER_SECONDS = 0.5f;

    void Init(bool isPlayer, int damage);
    // The number under `parent` (a unit's canvas) that still takes hits in; null when none does.
    static AttackText* Gathering(const engine::Transform& parent);
    // One more hit in the number: it shows the damage of all of them.
    void AddDamage(int damage);

    // The pooled template "Units/AttackText", drawn in the world over the units.
    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Update() override;
    void LateUpdate() override;
    // A unit going back to its pool takes its texts along: they go home then instead of waiting.
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AttackTextLayout;

    void ShowDamage();

    engine::Ref<engine::TextRenderer> _text;

    float _lifeLeft = 0;  // seconds of game time
    int _damage = 0;
    // Where the layout moved it from where its motion put it (world units), and the local positions
    // before and after, to tell a new pose of the motion from the layout's own.
    engine::Vec2 _offset;
    engine::Vec3 _naturalLocal;
    engine::Vec3 _placedLocal;
    bool _placed = false;
};

}  // namespace Quillfen
