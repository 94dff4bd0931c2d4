#include "game/BonusLevel/BonusCoinVfx.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/math/Color.h"
#include "game/Core/Unit/PooledEffect.h"

namespace Quillfen {

namespace {

using namespace engine;

// Everything sits on the root: a pooled object with children costs a walk over them on every hand-out.
GameObject& BuildBlastCoin(Transform* parent) {
    GameObject& root = GameObject::Create("BlastCoin", parent);
    auto& effect = root.AddComponent<Quillfen::PooledEffect>();
    auto& coins = root.AddComponent<ParticleBurst>();
    coins.burstCount = 14;
    coins.maxParticles = 28;
    coins.lifetime = 0.7f;
    coins.startSpeedMin = 2.5f;
    coins.startSpeedMax = 4.5f;
    coins.direction = 90;
    coins.spread = 140;  // mostly upwards, falling back under gravity
    coins.gravity = {0, -9};
    coins.startSize = 0.22f;
    coins.endSize = 0.12f;
    coins.startColor = Color::FromBytes(255, 204, 64);
    coins.endColor = Color::FromBytes(255, 170, 30, 0);
    coins.playOnEnable = false;
    coins.sortingLayerName = "Effect";
    coins.sortingOrder = 2;
    effect.TakeParts({.bursts = {&coins}, .duration = coins.lifetime + 0.2f});
    return root;
}

}  // namespace

void BonusCoinVfx::Register() {
    Templates::Register(PATH, BuildBlastCoin);
}

}  // namespace Quillfen
