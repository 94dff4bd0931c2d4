/*
 * Builds the objects behind the paths that units, projectiles and hit effects are loaded by.
 * Register walks three tables and gives Templates one builder per row; a builder creates the root,
 * adds components, sets them from the row and hands their pointers over through TakeParts. Rows
 * refer to each other by path: a unit names its hit effect or projectile, and a projectile's
 * variants name their impact effects. Builders look these up as they run, so Register goes through
 * effects first, then projectiles, then units.
 */
#include "game/Core/Unit/UnitTemplates.h"

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDataLoader.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/Core/Projectile/Projectile.h"
#include "game/Core/Unit/AlignSortingLayer.h"
#include "game/Core/Unit/MeleeUnit.h"
#include "game/Core/Unit/PooledEffect.h"
#include "game/Core/Unit/RangedUnit.h"
#include "game/Core/Unit/UnitData.h"
#include "game/Core/Unit/UnitVisual.h"
#include "game/Main/Define.h"

namespace Quillfen {

namespace {

using namespace engine;
using Quillfen::EUnitType;

constexpr const char* EFFECT_LAYER = "Effect";

// One row per unit template. The id is used three times: K1 names the root object, is registered
// as Units/K1 and reads its look from looks/Units/K1.json. That last path has to agree with
// UnitData::LookPath, which wraps a row's prefabPath in the same way.
struct UnitSpec {
    const char* id;
    int level;
    EUnitType type;
    // Melee: the hit effect; ranged: the projectile.
    const char* attackTemplate;
    const char* shotSound;  // ranged only
};

// Each attackTemplate is the path of a row in EFFECTS or Projectiles(). An unregistered path loads
// as null, and a ranged unit then still swings and sounds but shoots nothing, so a mistyped path
// shows only in play.
constexpr UnitSpec UNITS[] = {
    {"K1", 1, EUnitType::Melee, "Effects/MeleeHitSword", nullptr},
    {"K2", 2, EUnitType::Melee, "Effects/MeleeHitAxe", nullptr},
    {"K3", 3, EUnitType::Melee, "Effects/MeleeHitSword", nullptr},
    {"K4", 4, EUnitType::Melee, "Effects/MeleeHitSword", nullptr},
    {"K5", 5, EUnitType::Melee, "Effects/MeleeHitSword", nullptr},
    {"K6", 6, EUnitType::Melee, "Effects/MeleeHitSword", nullptr},
    {"K7", 7, EUnitType::Melee, "Effects/MeleeHitAxe", nullptr},
    {"K8", 8, EUnitType::Melee, "Effects/MeleeHitHammer", nullptr},
    {"K9", 9, EUnitType::Melee, "Effects/MeleeHitHammer", nullptr},
    {"K10", 10, EUnitType::Melee, "Effects/MeleeHitAxe", nullptr},
    {"V1", 1, EUnitType::Ranged, "Projectiles/Stone", "sfx_Shot_Ranged"},
    {"V2", 2, EUnitType::Ranged, "Projectiles/Arrow", "sfx_Shot_Ranged"},
    {"V3", 3, EUnitType::Ranged, "Projectiles/Arrow", "sfx_Shot_Ranged"},
    {"V4", 4, EUnitType::Ranged, "Projectiles/Bolt", "sfx_Shot_Ranged"},
    {"V5", 5, EUnitType::Ranged, "Projectiles/Arrow", "sfx_Shot_Ranged"},
    {"V6", 6, EUnitType::Ranged, "Projectiles/Bullet", "sfx_Shot_Ranged"},
    {"V7", 7, EUnitType::Ranged, "Projectiles/Bolt", "sfx_Shot_Ranged"},
    {"V8", 8, EUnitType::Ranged, "Projectiles/Bullet", "sfx_Shot_Ranged"},
    {"V9", 9, EUnitType::Ranged, "Projectiles/Arrow", "sfx_Shot_Ranged"},
    {"V10", 10, EUnitType::Ranged, "Projectiles/Storm", "sfx_Rocket_Shot"},
};

// EFFECTS fills this by position, so the field order is part of the table. The sword hit's 10,
// 0.3, 2, 4, 0.1, 0.02 means ten particles living 0.3 seconds, with speeds from 2 to 4, shrinking
// from 0.1 to 0.02.
struct Burst {
    int count;
    float lifetime;
    float speedMin, speedMax;
    float startSize, endSize;
    Color start, end;
    Vec2 gravity;
};

struct EffectSpec {
    const char* path;
    const char* look;  // a flash with a "Play" animation
    Color tint;
    Burst burst;
};

// Each end colour has alpha 0, so the particles fade out rather than vanish at full strength. The
// Impact rows share one flash file and are told apart by tint and burst.
const EffectSpec EFFECTS[] = {
    {"Effects/MeleeHitSword",
     "looks/Effects/slash.json",
     Color::White(),
     {10,
      0.3f,
      2,
      4,
      0.1f,
      0.02f,
      Color::FromBytes(255, 250, 220),
      Color::FromBytes(255, 200, 80, 0),
      {0, -4}}},
    {"Effects/MeleeHitAxe",
     "looks/Effects/chop.json",
     Color::White(),
     {12,
      0.35f,
      2,
      4.5f,
      0.12f,
      0.02f,
      Color::FromBytes(255, 200, 120),
      Color::FromBytes(220, 90, 40, 0),
      {0, -5}}},
    {"Effects/MeleeHitHammer",
     "looks/Effects/smash.json",
     Color::White(),
     {16,
      0.45f,
      1.5f,
      3.5f,
      0.16f,
      0.04f,
      Color::FromBytes(220, 210, 190),
      Color::FromBytes(140, 130, 120, 0),
      {0, -3}}},
    {"Effects/ImpactArrow",
     "looks/Effects/impact.json",
     Color::FromBytes(255, 240, 200),
     {8,
      0.3f,
      1.5f,
      3,
      0.08f,
      0.02f,
      Color::FromBytes(200, 160, 110),
      Color::FromBytes(140, 100, 60, 0),
      {0, -6}}},
    {"Effects/ImpactStone",
     "looks/Effects/impact.json",
     Color::FromBytes(210, 205, 195),
     {10,
      0.4f,
      1,
      2.5f,
      0.12f,
      0.04f,
      Color::FromBytes(180, 172, 160),
      Color::FromBytes(120, 114, 106, 0),
      {0, -4}}},
    {"Effects/ImpactBullet",
     "looks/Effects/impact.json",
     Color::FromBytes(255, 220, 120),
     {10,
      0.25f,
      2.5f,
      5,
      0.07f,
      0.01f,
      Color::FromBytes(255, 240, 170),
      Color::FromBytes(255, 140, 40, 0),
      {0, -2}}},
    {"Effects/ImpactStorm",
     "looks/Effects/impact.json",
     Color::FromBytes(120, 230, 255),
     {18,
      0.4f,
      2,
      4.5f,
      0.1f,
      0.02f,
      Color::FromBytes(190, 245, 255),
      Color::FromBytes(60, 160, 255, 0),
      {0, 0}}},
    {"Effects/ImpactStormViolet",
     "looks/Effects/impact.json",
     Color::FromBytes(200, 160, 255),
     {18,
      0.4f,
      2,
      4.5f,
      0.1f,
      0.02f,
      Color::FromBytes(230, 205, 255),
      Color::FromBytes(150, 80, 255, 0),
      {0, 0}}},
    {"Effects/IceBreak",
     "looks/Effects/ice_break.json",
     Color::White(),
     {16,
      0.5f,
      1.5f,
      3.5f,
      0.12f,
      0.03f,
      Color::FromBytes(210, 245, 255),
      Color::FromBytes(140, 210, 255, 0),
      {0, -6}}},
};

// What may differ between looks of one projectile. Speed and radius stay in ProjectileSpec, so its
// variants fly and collide alike.
struct VariantSpec {
    const char* look;
    Color tint;
    Color trail;
    const char* impact;
};

struct ProjectileSpec {
    const char* path;
    float speed;
    float radius;
    std::vector<VariantSpec> variants;
};

const std::vector<ProjectileSpec>& Projectiles() {
    static const std::vector<ProjectileSpec> specs = {
        {"Projectiles/Arrow",
         17,
         0.1f,
         {{"looks/Projectiles/arrow.json", Color::White(), Color::FromBytes(240, 235, 220, 140),
           "Effects/ImpactArrow"}}},
        {"Projectiles/Bolt",
         19,
         0.1f,
         {{"looks/Projectiles/bolt.json", Color::White(), Color::FromBytes(230, 220, 210, 140),
           "Effects/ImpactArrow"}}},
        {"Projectiles/Stone",
         14,
         0.1f,
         {{"looks/Projectiles/stone.json", Color::White(), Color::FromBytes(200, 195, 185, 110),
           "Effects/ImpactStone"}}},
        {"Projectiles/Bullet",
         24,
         0.08f,
         {{"looks/Projectiles/bullet.json", Color::White(), Color::FromBytes(255, 220, 140, 160),
           "Effects/ImpactBullet"},
          {"looks/Projectiles/bullet.json", Color::FromBytes(255, 200, 170),
           Color::FromBytes(255, 150, 90, 160), "Effects/ImpactBullet"}}},
        {"Projectiles/Storm",
         12,
         0.15f,
         {{"looks/Projectiles/storm.json", Color::FromBytes(120, 230, 255),
           Color::FromBytes(120, 230, 255, 200), "Effects/ImpactStorm"},
          {"looks/Projectiles/storm.json", Color::FromBytes(200, 160, 255),
           Color::FromBytes(200, 160, 255, 200), "Effects/ImpactStormViolet"}}},
    };
    return specs;
}

ParticleBurst& AddBurst(GameObject& go, const Burst& b) {
    auto& burst = go.AddComponent<ParticleBurst>();
    burst.burstCount = b.count;
    // Room for two bursts at once: 10 particles give a cap of 20, so a replay can overlap the end
    // of the one before.
    burst.maxParticles = b.count * 2;
    burst.lifetime = b.lifetime;
    burst.startSpeedMin = b.speedMin;
    burst.startSpeedMax = b.speedMax;
    burst.startSize = b.startSize;
    burst.endSize = b.endSize;
    burst.startColor = b.start;
    burst.endColor = b.end;
    burst.gravity = b.gravity;
    burst.playOnEnable = false;
    burst.sortingLayerName = EFFECT_LAYER;
    burst.sortingOrder = 1;
    return burst;
}

SkeletonAnimation& AddFigure(GameObject& go, const char* look, const char* startingAnimation) {
    auto& figure = go.AddComponent<SkeletonAnimation>();
    figure.startingAnimation = startingAnimation;
    figure.SetSkeletonData(SkeletonDataLoader::Load(look));
    return figure;
}

// Pooled objects keep everything on their root: handing out or putting back an object with children
// walks and copies its child list, which a battle frame cannot afford for every shot and hit.
GameObject& BuildEffect(const EffectSpec& spec, Transform* parent) {
    GameObject& root = GameObject::Create("Effect", parent);
    auto& effect = root.AddComponent<Quillfen::PooledEffect>();
    SkeletonAnimation& flash = AddFigure(root, spec.look, Quillfen::PooledEffect::PLAY_ANIM);
    flash.color = spec.tint;
    flash.sortingLayerName = EFFECT_LAYER;
    // The effect outlasts its particles by 0.2 seconds: a sword hit's 0.3 gives 0.5, the ice
    // break's 0.5 gives 0.7. Derived from the lifetime, it stays long enough when a row is
    // retuned.
    effect.TakeParts({.bursts = {&AddBurst(root, spec.burst)},
                      .figures = {&flash},
                      .duration = spec.burst.lifetime + 0.2f});
    return root;
}

GameObject& BuildProjectile(const ProjectileSpec& spec, Transform* parent) {
    GameObject& root = GameObject::Create("Projectile", parent);
    auto& projectile = root.AddComponent<Quillfen::Projectile>();
    Quillfen::Projectile::Parts parts{.speed = spec.speed};
    auto& collider = root.AddComponent<CircleCollider2D>();
    collider.radius = spec.radius;
    collider.isTrigger = true;
    parts.collider = &collider;
    // Every variant gets its own trail and figure on the one root. The three lists in parts run in
    // parallel, entry i of each belonging to variant i, so a pass has to push exactly one item to
    // each. Storm ends with two of each, Arrow with one.
    for (const VariantSpec& v : spec.variants) {
        auto& trail = root.AddComponent<ParticleBurst>();
        trail.loop = true;
        trail.burstCount = 0;
        trail.emissionRate = 45;
        // Taken per second, a rate of 45 and a life of 0.22 keep about ten particles alive (45 *
        // 0.22 = 9.9), well under this cap. Raising either number much means raising the cap too.
        trail.maxParticles = 24;
        trail.lifetime = 0.22f;
        trail.startSpeedMin = 0.1f;
        trail.startSpeedMax = 0.4f;
        trail.gravity = {0, 0};
        trail.startSize = 0.09f;
        trail.endSize = 0.01f;
        trail.startColor = v.trail;
        trail.endColor = v.trail.WithAlpha(0);
        trail.playOnEnable = false;
        trail.sortingLayerName = EFFECT_LAYER;
        SkeletonAnimation& look = AddFigure(root, v.look, "Fly");
        look.color = v.tint;
        look.sortingLayerName = EFFECT_LAYER;
        look.sortingOrder = 2;
        parts.particles.push_back(&trail);
        parts.looks.push_back(&look);
        // Pushed even when the path has no template and loads as null, which keeps the indices in
        // step.
        parts.explosionEffects.push_back(Templates::Load(v.impact));
    }
    projectile.TakeParts(parts);
    return root;
}

// A renderer drawn just above the unit's figure, whatever order the figure takes.
template <class R>
R& AlignedRenderer(GameObject& go, Quillfen::UnitVisual& visual, int offset) {
    auto& renderer = go.AddComponent<R>();
    renderer.sortingLayerName = Quillfen::Define::SortingLayersName::UNIT;
    // The drawing order is left to AlignSortingLayer, which gets the visual as its source. The
    // offsets order a unit's extras among themselves: ring 1, face 2, number 3, ice 5.
    go.AddComponent<Quillfen::AlignSortingLayer>(
        Quillfen::AlignSortingLayer::Parts{.sourceUnit = &visual, .target = &renderer, .offset = offset});
    return renderer;
}

// The root holds the unit and its collider; below it are visual, with the figure, badge, ice and a
// ranged unit's shootPos, and unitCanvas. Only the figure object is scaled. Everything else that
// should grow with the level multiplies its own numbers by s, and the badge does not, so it is
// equally large at every level.
GameObject& BuildUnit(const UnitSpec& spec, Transform* parent) {
    const float s = UnitTemplates::Scale(spec.level);
    GameObject& root = GameObject::Create(spec.id, parent);
    Quillfen::BaseUnit* unit = nullptr;
    Quillfen::MeleeUnit* melee = nullptr;
    Quillfen::RangedUnit* ranged = nullptr;
    // Exactly one of melee and ranged is set, with unit as the common base. The last branch of
    // this function relies on it: a null melee means ranged is valid.
    if (spec.type == EUnitType::Melee)
        unit = melee = &root.AddComponent<Quillfen::MeleeUnit>();
    else
        unit = ranged = &root.AddComponent<Quillfen::RangedUnit>();
    auto& collider = root.AddComponent<BoxCollider2D>();
    // Centred at 0.55 s with half a height of 0.5 s, the box runs from 0.05 s to 1.05 s above the
    // root; at level 1, where s is 0.92, that is about 0.05 to 0.97.
    collider.size = {0.55f * s, 1.0f * s};
    collider.offset = {0, 0.55f * s};
    Quillfen::BaseUnit::Parts unitParts{.collider = &collider};

    GameObject& visualObject = GameObject::Create("visual", &root.transform());
    GameObject& figureObject = GameObject::Create("figure", &visualObject.transform());
    figureObject.transform().SetLocalScale({s, s, 1});
    SkeletonAnimation& figure =
        AddFigure(figureObject, ("looks/Units/" + std::string(spec.id) + ".json").c_str(),
                  Quillfen::UnitVisual::IDLE_ANIM);
    figure.sortingLayerName = Quillfen::Define::SortingLayersName::UNIT;
    // Added before its parts exist because the aligned renderers below need its address; TakeParts
    // follows once the ice is built.
    auto& visual = visualObject.AddComponent<Quillfen::UnitVisual>();
    unitParts.visual = &visual;

    // The level, readable at a glance: a ring in the level's colour with the number, under the feet.
    GameObject& badge = GameObject::Create("levelBadge", &visualObject.transform());
    badge.transform().SetLocalPosition({0, -0.12f, 0});
    auto& ring = AlignedRenderer<ShapeRenderer>(badge, visual, 1);
    ring.shape = EShape::Circle;
    ring.size = {0.36f, 0.36f};
    ring.color = Quillfen::UnitData::LevelColor(spec.level);
    GameObject& badgeFace = GameObject::Create("face", &badge.transform());
    auto& face = AlignedRenderer<ShapeRenderer>(badgeFace, visual, 2);
    face.shape = EShape::Circle;
    face.size = {0.28f, 0.28f};
    face.color = Color::FromBytes(24, 26, 36);
    GameObject& number = GameObject::Create("levelText", &badge.transform());
    auto& text = AlignedRenderer<TextRenderer>(number, visual, 3);
    text.text = std::to_string(spec.level);
    text.fontSize = 0.22f;
    text.boxSize = {0.4f, 0.3f};
    text.bold = true;
    text.color = Color::FromBytes(250, 246, 232);

    // Ice around a frozen unit.
    GameObject& ice = GameObject::Create("freezeVFX", &visualObject.transform());
    auto& block = AlignedRenderer<ShapeRenderer>(ice, visual, 5);
    block.shape = EShape::Polygon;
    // At level 10, with s at 1.37, the top point is 1.4 * 1.37 = 1.92 up, the same height as
    // unitCanvas.
    block.points = {{-0.4f * s, 0},        {0.4f * s, 0},         {0.46f * s, 0.7f * s},
                    {0.3f * s, 1.35f * s}, {-0.2f * s, 1.4f * s}, {-0.44f * s, 0.9f * s}};
    block.color = Color::FromBytes(150, 220, 255, 140);
    // Built hidden; FreezeState shows it on entering and hides it on leaving.
    ice.SetActive(false);
    visual.TakeParts(
        {.unit = unit, .skeletonAnimation = &figure, .meshRenderer = &figure, .freezeVFX = &ice});

    GameObject& canvas = GameObject::Create("unitCanvas", &root.transform());
    canvas.transform().SetLocalPosition({0, 1.4f * s, 0});
    unitParts.unitCanvas = &canvas.transform();
    // The bar is in none of the tables above, so it may not be registered; the unit is then built
    // with an empty canvas.
    if (const Template* bar = Templates::Load("Units/HpBar"))
        Templates::Instantiate(*bar, &canvas.transform());
    unit->TakeParts(unitParts);

    if (melee) {
        melee->TakeParts(Templates::Load(spec.attackTemplate));
    } else {
        GameObject& shootPos = GameObject::Create("shootPos", &visualObject.transform());
        shootPos.transform().SetLocalPosition({0.42f * s, 0.72f * s, 0});
        // A sound the library does not hold becomes an empty clip, which RangedAttackState tests
        // for before playing.
        ranged->TakeParts(
            Quillfen::RangedUnit::ShotParts{.shootPos = &shootPos.transform(),
                                            .projectilePf = Templates::Load(spec.attackTemplate),
                                            .attackAudioClip = AudioClips::Library().Contains(spec.shotSound)
                                                                   ? AudioClips::Load(spec.shotSound)
                                                                   : AudioClipPtr{}});
    }
    return root;
}

}  // namespace

float UnitTemplates::Scale(int level) {
    // Levels outside 1 to 10 take the nearer end. Each level adds 0.05: level 1 gives 0.92, level
    // 5 gives 1.12 and level 10 gives 1.37.
    if (level < 1) level = 1;
    if (level > 10) level = 10;
    return 0.92f + 0.05f * static_cast<float>(level - 1);
}

std::vector<std::string> UnitTemplates::Register() {
    std::vector<std::string> paths;
    // The builders capture their row by reference and may run after this function has returned.
    // That works because all three tables have static storage; rows held in a local, or a copy
    // returned by Projectiles(), would be gone by then.
    for (const EffectSpec& spec : EFFECTS) {
        Templates::Register(spec.path,
                            [&spec](Transform* parent) -> GameObject& { return BuildEffect(spec, parent); });
        paths.emplace_back(spec.path);
    }
    for (const ProjectileSpec& spec : Projectiles()) {
        Templates::Register(
            spec.path, [&spec](Transform* parent) -> GameObject& { return BuildProjectile(spec, parent); });
        paths.emplace_back(spec.path);
    }
    for (const UnitSpec& spec : UNITS) {
        paths.push_back(std::string("Units/") + spec.id);
        Templates::Register(paths.back(),
                            [&spec](Transform* parent) -> GameObject& { return BuildUnit(spec, parent); });
    }
    return paths;
}

}  // namespace Quillfen
