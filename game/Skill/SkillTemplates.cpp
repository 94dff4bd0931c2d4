/*
 * Builds the objects of the battle skills in code and registers their builders under template
 * paths. Register ties each path to a static Build; a Build creates the root object, adds the
 * logic component, hangs visuals, colliders and positions on it and fills the logic's private
 * fields, which it may do as a member of that class. The small helpers set up shapes, particle
 * bursts and skeleton figures, and the Look functions supply the skeleton data, whose timed events
 * drive the logics.
 */
#include "game/Skill/SkillTemplates.h"

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ShapeRenderer.h"
#include "game/Core/Grid/GameBoard.h"
#include "game/Main/GameLayers.h"
#include "game/Skill/BigBangSkillLogic.h"
#include "game/Skill/Flamethrower.h"
#include "game/Skill/FlamethrowerSkillLogic.h"
#include "game/Skill/FreezeSkillLogic.h"
#include "game/Skill/RocketSkillLogic.h"
#include "game/Skill/RocketSkillProjectile.h"
#include "game/Skill/UFO.h"
#include "game/Skill/UFOSkillLogic.h"

namespace Quillfen {

namespace {

using namespace engine;
using Part = SkeletonData::Part;

// Everything here shares this layer, so the order numbers decide what covers what: area effects
// use 0 to 2, the rocket 3, the gunner 4 and the saucer 5.
constexpr const char* EFFECT_LAYER = "Effect";
constexpr const char* EXPLOSION = "Effects/ImpactBullet";
constexpr const char* ICE_BREAK = "Effects/IceBreak";
constexpr const char* ROCKET_SHOT_SOUND = "sfx_Rocket_Shot";
// The middle of the enemy board and the half-width of the field the shooter and saucer cross.
const float ENEMY_MIDDLE_Y = GameBoard::CellY(false, 1);
// The shooter starts at x -6.5, and the saucer's path is set from -6.5 to 6.5.
constexpr float FIELD_HALF_WIDTH = 6.5f;
// The saucer stands at the chosen unit's feet and flies at the height of a unit's middle, its box
// shorter than the gap between rows: it crosses every unit of its own row at every level, and none of
// the row in front, whose tallest units reach 1.44 above their feet, one row step (1.3) lower.
constexpr float SAUCER_FLIGHT_HEIGHT = 0.55f;
// Centred 0.55 above the feet, the box spans 0.30 to 0.80. The tallest unit of the row in front
// ends at 1.44 - 1.3 = 0.14 on that scale, which leaves a gap of 0.16.
constexpr Vec2 SAUCER_BOX{1.2f, 0.5f};

ShapeRenderer& Shape(GameObject& go, EShape shape, Vec2 size, Color color, int order) {
    auto& r = go.AddComponent<ShapeRenderer>();
    r.shape = shape;
    r.size = size;
    r.color = color;
    r.sortingLayerName = EFFECT_LAYER;
    r.sortingOrder = order;
    return r;
}

// Sets a burst without gravity whose particles shrink to 30 percent of their size, so 0.35 ends at
// 0.105. Callers that need gravity, a radius or no automatic start change the returned component.
ParticleBurst& Burst(GameObject& go, int count, float lifetime, float speedMin, float speedMax, float size,
                     Color from, Color to, int order) {
    auto& burst = go.AddComponent<ParticleBurst>();
    burst.burstCount = count;
    burst.maxParticles = count * 2;
    burst.lifetime = lifetime;
    burst.startSpeedMin = speedMin;
    burst.startSpeedMax = speedMax;
    burst.startSize = size;
    burst.endSize = size * 0.3f;
    burst.startColor = from;
    burst.endColor = to;
    burst.gravity = {0, 0};
    burst.sortingLayerName = EFFECT_LAYER;
    burst.sortingOrder = order;
    return burst;
}

Part LookPart(const char* name, EShape shape, Vec2 size, Color color, Vec2 offset = {}) {
    Part part;
    part.name = name;
    part.shape = shape;
    part.size = size;
    part.color = color;
    part.offset = offset;
    return part;
}

// Events and timeline keys are given in seconds from the start of the animation, so they should
// lie within its duration.
SkeletonData::Animation Anim(const char* name, float duration, bool loop,
                             std::vector<SkeletonData::AnimationEvent> events,
                             std::vector<SkeletonData::PartTimeline> timelines = {}) {
    SkeletonData::Animation a;
    a.name = name;
    a.duration = duration;
    a.loop = loop;
    a.events = std::move(events);
    a.timelines = std::move(timelines);
    return a;
}

SkeletonAnimation& Figure(GameObject& go, std::shared_ptr<const SkeletonData> data, const char* starting,
                          int order) {
    auto& figure = go.AddComponent<SkeletonAnimation>();
    figure.startingAnimation = starting;
    figure.sortingLayerName = EFFECT_LAYER;
    figure.sortingOrder = order;
    figure.SetSkeletonData(std::move(data));
    return figure;
}

// A ring of ice that grows over the board; the freeze lands at 0.9 s.
std::shared_ptr<const SkeletonData> FreezeLook() {
    // Built on the first call and then shared by every figure with this look; the data is handed
    // out as const because a change would show on all of them.
    static const auto data = [] {
        auto d = std::make_shared<SkeletonData>();
        d->source = "skills/freeze";
        Part ring = LookPart("ring", EShape::Circle, {1, 1}, Color::FromBytes(170, 225, 255, 150));
        ring.filled = false;
        ring.lineWidth = 0.12f;
        d->parts = {ring,
                    LookPart("core", EShape::Circle, {0.6f, 0.6f}, Color::FromBytes(225, 245, 255, 170))};
        SkeletonData::PartTimeline grow;
        // An index into d->parts, here the ring. Reordering the parts would make another one grow.
        grow.part = 0;
        // The ring, 1 across, reaches 7 across at 0.9 s, the moment the event fires, and eases out
        // to 8 by the end. The core has no timeline and keeps its size.
        grow.scaleX = grow.scaleY = {{0, 0.5f}, {0.9f, 7}, {1.6f, 8}};
        d->animations = {
            Anim(Quillfen::FreezeSkillLogic::PLAY_ANIM, 1.6f, false, {{"Freeze", 0.9f}}, {grow})};
        return d;
    }();
    return data;
}

// A small gunner with a launcher on its shoulder; one "hit" per recoil.
std::shared_ptr<const SkeletonData> ShooterLook() {
    static const auto data = [] {
        auto d = std::make_shared<SkeletonData>();
        d->source = "skills/shooter";
        d->parts = {
            LookPart("body", EShape::Rectangle, {0.7f, 0.9f}, Color::FromBytes(90, 120, 70), {0, 0.45f}),
            LookPart("head", EShape::Circle, {0.5f, 0.5f}, Color::FromBytes(240, 205, 170), {0, 1.15f}),
            LookPart("launcher", EShape::Rectangle, {0.3f, 0.9f}, Color::FromBytes(70, 70, 80),
                     {0.35f, 1.1f})};
        SkeletonData::PartTimeline recoil;
        // The launcher, third in the parts list.
        recoil.part = 2;
        // The launcher is at its lowest at 0.2 s, together with the "hit" event. As the attack
        // loops every 0.45 s, six rockets leave at 0.2, 0.65 and so on to 2.45 s, and the seventh
        // hit, at 2.9 s, sends the shooter away. The event's name must stay equal to
        // RocketSkillLogic::HIT_EVENT.
        recoil.y = {{0, 0}, {0.2f, -0.12f}, {0.45f, 0}};
        SkeletonData::PartTimeline bob;
        bob.part = 0;
        bob.y = {{0, 0}, {0.5f, 0.05f}, {1, 0}};
        d->animations = {
            Anim(Quillfen::RocketSkillLogic::IDLE_ANIM, 1, true, {}, {bob}),
            Anim(Quillfen::RocketSkillLogic::ATTACK_ANIM, 0.45f, true, {{"hit", 0.2f}}, {recoil})};
        return d;
    }();
    return data;
}

// A saucer that wobbles while it warms up and sets off at "Start".
std::shared_ptr<const SkeletonData> SaucerLook() {
    static const auto data = [] {
        auto d = std::make_shared<SkeletonData>();
        d->source = "skills/saucer";
        d->parts = {LookPart("dome", EShape::Circle, {0.7f, 0.7f}, Color::FromBytes(160, 240, 200, 200),
                             {0, SAUCER_FLIGHT_HEIGHT + 0.2f}),
                    LookPart("hull", EShape::Rectangle, {1.6f, 0.35f}, Color::FromBytes(170, 175, 190),
                             {0, SAUCER_FLIGHT_HEIGHT}),
                    LookPart("light", EShape::Circle, {0.2f, 0.2f}, Color::FromBytes(255, 230, 90),
                             {0, SAUCER_FLIGHT_HEIGHT - 0.2f})};
        SkeletonData::PartTimeline wobble;
        wobble.part = 1;
        // The hull is level again at 0.4 s, exactly when "Start" fires, so the saucer does not set
        // off tilted.
        wobble.rotation = {{0, -8}, {0.2f, 8}, {0.4f, 0}};
        d->animations = {Anim(Quillfen::UFO::PLAY_ANIM, 1.6f, false, {{"Start", 0.4f}}, {wobble})};
        return d;
    }();
    return data;
}

}  // namespace

GameObject& BigBangSkillLogic::Build(Transform* parent) {
    GameObject& root = GameObject::Create("BigBang", parent);
    auto& logic = root.AddComponent<BigBangSkillLogic>();
    GameObject& vfx = GameObject::Create("vfx", &root.transform());
    vfx.transform().SetPosition({0, ENEMY_MIDDLE_Y, 0});
    // The wide, fainter disc lies under the smaller, brighter one, and the sparks are drawn over
    // both.
    Shape(vfx, EShape::Circle, {7.5f, 7.5f}, Color::FromBytes(255, 200, 90, 120), 0);
    Shape(vfx, EShape::Circle, {4, 4}, Color::FromBytes(255, 245, 200, 170), 1);
    Burst(vfx, 60, 0.7f, 3, 7, 0.35f, Color::FromBytes(255, 230, 140), Color::FromBytes(255, 90, 30, 0), 2);
    logic._vfx = &vfx;
    return root;
}

GameObject& FlamethrowerSkillLogic::Build(Transform* parent) {
    GameObject& root = GameObject::Create("Flamethrower", parent);
    auto& logic = root.AddComponent<FlamethrowerSkillLogic>();
    // One per column a burn can pick; tall enough to cover the enemy board in every mode.
    for (int i = 0; i < FlamethrowerSkillLogic::COLUMN_COUNT; ++i) {
        logic._flamethrowers.emplace_back(&Flamethrower::Build(root.transform(), i));
    }
    return root;
}

GameObject& FreezeSkillLogic::Build(Transform* parent) {
    GameObject& root = GameObject::Create("Freeze", parent);
    auto& logic = root.AddComponent<FreezeSkillLogic>();
    GameObject& vfx = GameObject::Create("vfx", &root.transform());
    vfx.transform().SetPosition({0, ENEMY_MIDDLE_Y, 0});
    logic._vfx = &vfx;
    logic._skeletonAnimation = &Figure(vfx, FreezeLook(), "", 0);
    auto& snow = Burst(vfx, 50, 1.2f, 0.5f, 2, 0.18f, Color::FromBytes(230, 248, 255),
                       Color::FromBytes(150, 210, 255, 0), 1);
    snow.emitRadius = 3.5f;
    // The snow does not burst by itself when the object is switched on; the logic gets it through
    // _particles.
    snow.playOnEnable = false;
    logic._particles.emplace_back(&snow);
    // Fetched while the logic is being built, so the ice-break effect has to be registered by
    // then.
    logic._explostionPool = Templates::Load(ICE_BREAK);
    return root;
}

GameObject& RocketSkillLogic::Build(Transform* parent) {
    GameObject& root = GameObject::Create("Rocket", parent);
    auto& logic = root.AddComponent<RocketSkillLogic>();
    logic._initPos = {-FIELD_HALF_WIDTH, 0, 0};
    // The shooter walks 2.9 units in from -6.5, which at MOVE_SECONDS of 0.75 is a little under 4
    // units a second.
    logic._targetPos = {-3.6f, 0, 0};
    GameObject& character = GameObject::Create("character", &root.transform());
    logic._character = &character;
    logic._characterSkeletonAnimation =
        &Figure(character, ShooterLook(), Quillfen::RocketSkillLogic::IDLE_ANIM, 4);
    GameObject& shootPos = GameObject::Create("shootPos", &character.transform());
    // Just above the launcher's mouth: the launcher is centred at 0.35, 1.1 and is 0.9 tall, so
    // its top is at 1.55. As a child of the character, the point moves along with the walk.
    shootPos.transform().SetLocalPosition({0.35f, 1.6f, 0});
    logic._shootPos = &shootPos.transform();
    // If this came back null, RocketSkillLogic::Shoot would play its sound and launch nothing.
    logic._projectilePool = Templates::Load(SkillTemplates::ROCKET_PROJECTILE);
    logic._explosionPool = Templates::Load(EXPLOSION);
    logic._attackAudioClip = AudioClips::Load(ROCKET_SHOT_SOUND);
    return root;
}

GameObject& UFOSkillLogic::Build(Transform* parent) {
    GameObject& root = GameObject::Create("UFO", parent);
    auto& logic = root.AddComponent<UFOSkillLogic>();
    logic._startPos = {-FIELD_HALF_WIDTH, 0, 0};
    logic._endPos = {FIELD_HALF_WIDTH, 0, 0};
    logic._ufo = &UFO::Build(root.transform());
    return root;
}

GameObject& RocketSkillProjectile::Build(Transform* parent) {
    GameObject& root = GameObject::Create("RocketProjectile", parent);
    root.AddComponent<RocketSkillProjectile>();
    // The long side lies along y, because Init turns the rocket by the angle between its flight
    // direction and straight up.
    Shape(root, EShape::Rectangle, {0.16f, 0.5f}, Color::FromBytes(230, 80, 60), 3);
    auto& trail = Burst(root, 0, 0.3f, 0.2f, 0.6f, 0.14f, Color::FromBytes(255, 200, 120),
                        Color::FromBytes(120, 120, 120, 0), 2);
    trail.loop = true;
    trail.emissionRate = 40;
    return root;
}

Flamethrower& Flamethrower::Build(Transform& logic, int index) {
    GameObject& column = GameObject::Create("flamethrower" + std::to_string(index), &logic);
    // Every column is built at x 0; the index goes only into the object's name.
    column.transform().SetPosition({0, ENEMY_MIDDLE_Y, 0});
    auto& flame = column.AddComponent<Flamethrower>();
    auto& area = column.AddComponent<BoxCollider2D>();
    // The width is 0.7 of a column step, so the area reaches 0.35 of a step to each side and stays
    // clear of the neighbouring columns' centres. With a row step of 1.3 the height is 3 * 1.3 +
    // 1.4 = 5.3.
    area.size = {GameBoard::COLUMN_STEP * 0.7f, GameBoard::ROW_STEP * 3 + 1.4f};
    area.isTrigger = true;
    area.SetEnabled(false);  // only the shape of the burn; it takes no part in contacts
    flame._collider = &area;
    // Drawn from the collider's own size, so the glow the player sees matches the area that burns.
    Shape(column, EShape::Rectangle, {area.size.x, area.size.y}, Color::FromBytes(255, 120, 40, 110), 0);
    auto& fire = Burst(column, 40, 0.6f, 1, 3, 0.4f, Color::FromBytes(255, 220, 90),
                       Color::FromBytes(220, 40, 10, 0), 1);
    fire.emitRadius = 0.5f;
    fire.gravity = {0, -3};
    return flame;
}

UFO& UFO::Build(Transform& logic) {
    GameObject& saucer = GameObject::Create("ufo", &logic);
    // The player's shots' layer: it touches the enemy's units and nothing else.
    saucer.SetLayer(GameLayers::PLAYER_SHOT);
    auto& ufo = saucer.AddComponent<UFO>();
    ufo._skeletonAnimation = &Figure(saucer, SaucerLook(), "", 5);
    ufo._explosionPool = Templates::Load(EXPLOSION);
    auto& body = saucer.AddComponent<BoxCollider2D>();
    body.size = SAUCER_BOX;
    // The same height as the drawn hull, so the contact box and the picture move as one while the
    // object itself stays at foot level.
    body.offset = {0, SAUCER_FLIGHT_HEIGHT};
    body.isTrigger = true;
    return ufo;
}

std::vector<std::string> SkillTemplates::Register() {
    // Registered ahead of the rocket skill, whose Build loads this template by its path.
    Templates::Register(ROCKET_PROJECTILE, RocketSkillProjectile::Build);
    Templates::Register(BIG_BANG, BigBangSkillLogic::Build);
    Templates::Register(FLAMETHROWER, FlamethrowerSkillLogic::Build);
    Templates::Register(FREEZE, FreezeSkillLogic::Build);
    Templates::Register(ROCKET, RocketSkillLogic::Build);
    Templates::Register(UFO, UFOSkillLogic::Build);
    // Repeats the paths registered above; a template added there has to be added here for the
    // caller to learn of it.
    return {ROCKET_PROJECTILE, BIG_BANG, FLAMETHROWER, FREEZE, ROCKET, UFO};
}

}  // namespace Quillfen
