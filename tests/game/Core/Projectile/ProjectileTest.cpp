/*
 * Fires pooled shots at units placed by hand and checks what they hit, how long they live, which
 * way they face and which of their looks and impacts show. A test places its targets, calls Fire
 * with a template path, lets frames or seconds pass, and then reads the hit points lost and
 * whether the shot is still active. The firing unit is a shared member that supplies both the
 * damage per hit and the side a shot belongs to. Templates the game does not have are registered
 * under test paths before they are fired.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/Core/Projectile/Projectile.h"
#include "tests/game/Core/Unit/UnitFixture.h"

namespace Quillfen {
namespace {

// Shots fired by hand in the skill phase, where hits count but nobody attacks on their own.
class ProjectileTest : public unittest::UnitFixture {
protected:
    // The shooter is a player unit. The state changes after it has been spawned, so later frames
    // run in the skill phase.
    ProjectileTest() {
        Frame();
        owner = &static_cast<RangedUnit&>(Spawn("V2", true, 12));
        SetState(EGameState::Skill);
    }
    BaseUnit& Target(bool isPlayer, int cell, engine::Vec3 position) {
        UnitData& row = CustomRow("K1");
        // A million hit points keep a target alive through repeated hits, so the damage can be
        // read as a difference. The row is changed before the spawn that uses it.
        row.hp = 1'000'000;
        BaseUnit& unit = Spawn(row, isPlayer, cell);
        unit.transform().SetPosition(position);
        // The unit was just set down away from its cell, and this tells its collider that the
        // change was a jump and not a movement.
        unit.Colldier()->MarkTeleported();
        return unit;
    }
    Projectile& Fire(const char* path, engine::Vec3 from, engine::Vec2 direction) {
        const engine::Template* t = engine::Templates::Load(path);
        auto* shot = dynamic_cast<Projectile*>(pools->GetPool(*t).GetPooledObject());
        EXPECT_NE(shot, nullptr);
        // The object comes from a pool and may have flown before, so Init gives it its owner,
        // start and direction for this flight.
        shot->Init(*owner, from, direction);
        return *shot;
    }
    // A plain shot of `variants` looks (bursts alone) that flies at `speed` and strikes with the arrow's
    // impact, `impacts` of them.
    static void RegisterShot(const std::string& path, float speed, int variants, int impacts) {
        // Captures by value, because the template is built later, after the arguments of this call
        // are gone.
        engine::Templates::Register(path, [=](engine::Transform* parent) -> engine::GameObject& {
            auto& go = engine::GameObject::Create("Shot", parent);
            auto& shot = go.AddComponent<Projectile>();
            Projectile::Parts parts{.speed = speed};
            for (int i = 0; i < variants; ++i)
                parts.particles.push_back(&go.AddComponent<engine::ParticleBurst>());
            for (int i = 0; i < impacts; ++i)
                parts.explosionEffects.push_back(engine::Templates::Load("Effects/ImpactArrow"));
            auto& collider = go.AddComponent<engine::CircleCollider2D>();
            collider.isTrigger = true;
            collider.radius = 0.1f;
            parts.collider = &collider;
            // Handed over last, once the particle, impact and collider entries have been filled
            // in.
            shot.TakeParts(parts);
            return go;
        });
    }
    // The storm's two variants: a trail and a figure each, in the template's order.
    static std::vector<engine::ParticleBurst*> Trails(const Projectile& shot) {
        std::vector<engine::ParticleBurst*> out;
        shot.gameObject().GetComponents(out);
        return out;
    }
    static std::vector<engine::SkeletonAnimation*> Looks(const Projectile& shot) {
        std::vector<engine::SkeletonAnimation*> out;
        shot.gameObject().GetComponents(out);
        return out;
    }
    static int Lost(const BaseUnit& unit) { return unit.MaxHp() - unit.Hp.Value(); }
    RangedUnit* owner = nullptr;
};

// A fast shot covers both units within one frame: it strikes the one it meets first, only that one.
TEST_F(ProjectileTest, AShotTouchingTwoUnitsInOneFrameStrikesOnlyTheFirst) {
    // The far unit is 2.5 units from the start at y = -0.5. A speed of 300 covers that in 1/120 of
    // a second and 600 in 1/240, so one move passes both targets.
    for (float speed : {300.0f, 600.0f}) {
        BaseUnit& near = Target(false, 0, {0, 1, 0});
        BaseUnit& far = Target(false, 1, {0, 2, 0});
        int before = Lost(near);
        // The speed is part of the path, so the two passes use different templates and pools.
        const std::string path = "Test/FastShot" + std::to_string(static_cast<int>(speed));
        RegisterShot(path, speed, 1, 1);
        Projectile& shot = Fire(path.c_str(), {0, -0.5f, 0}, {0, 1});
        Frames(2);  // seen where it leaves, then one move through both
        EXPECT_EQ(Lost(near) - before, owner->GetAttackPerHit()) << speed;
        EXPECT_EQ(Lost(far), 0) << speed;
        EXPECT_FALSE(shot.gameObject().ActiveSelf()) << speed;
        // Spawning an empty grid clears the enemies, so the next speed can use cells 0 and 1
        // again.
        enemyGrid->SpawnUnits(GridData{});
    }
}

TEST_F(ProjectileTest, AShotStrikesTheOtherSideOnlyAndPassesTheDeadAndItsOwnSide) {
    // The three stand in line on the shot's path, the valid target last. The shot has to pass a
    // friend and then a dead enemy to reach it.
    BaseUnit& friendUnit = Target(true, 0, {0, 1, 0});
    BaseUnit& dead = Target(false, 0, {0, 2, 0});
    BaseUnit& enemy = Target(false, 1, {0, 3, 0});
    // Ten times the target's hit points, so this one blow kills it.
    dead.GetHit(10'000'000);
    Fire("Projectiles/Arrow", {0, 0, 0}, {0, 1});
    RunSeconds(0.5);
    EXPECT_EQ(Lost(friendUnit), 0);
    EXPECT_EQ(Lost(enemy), owner->GetAttackPerHit());
}

TEST_F(ProjectileTest, AShotWithoutDirectionStaysAndVanishesAfterItsLifeTime) {
    BaseUnit& enemy = Target(false, 0, {3, 3, 0});
    Projectile& shot = Fire("Projectiles/Bullet", {0, 0, 0}, {0, 0});
    // Checked 0.1 seconds before the end of the life time and again 0.1 seconds after it.
    RunSeconds(Projectile::LIFE_TIME - 0.1);
    EXPECT_TRUE(shot.gameObject().ActiveSelf());
    EXPECT_TRUE(engine::NearlyEqual(shot.transform().Position(), engine::Vec3{}));
    RunSeconds(0.2);
    EXPECT_FALSE(shot.gameObject().ActiveSelf());
    EXPECT_EQ(Lost(enemy), 0);
}

TEST_F(ProjectileTest, AShotTurnsToItsHeadingAndTakesItsSidesLayer) {
    Projectile& up = Fire("Projectiles/Arrow", {0, 0, 0}, {0, 1});
    EXPECT_NEAR(up.transform().RotationZ(), 0, 1e-3f);
    Projectile& right = Fire("Projectiles/Arrow", {0, 0, 0}, {1, 0});
    // Zero points up and angles grow counterclockwise, so a quarter turn to the right reads as
    // 270.
    EXPECT_NEAR(right.transform().RotationZ(), 270, 1e-3f);
    EXPECT_EQ(right.gameObject().Layer(), Quillfen::GameLayers::PLAYER_SHOT);
    // Fire takes the side from this member, so replacing the owner is enough to get an enemy shot.
    owner = &static_cast<RangedUnit&>(Spawn("V2", false, 12));
    EXPECT_EQ(Fire("Projectiles/Arrow", {0, 0, 0}, {0, -1}).gameObject().Layer(),
              Quillfen::GameLayers::ENEMY_SHOT);
}

TEST_F(ProjectileTest, OneLookVariantFliesAndItsOwnImpactShows) {
    // A fixed seed makes the twelve picks repeatable, so the check that both variants turn up
    // gives the same result on every run.
    engine::Random::InitState(7);
    std::vector<int> seen(2, 0);
    for (int i = 0; i < 12; ++i) {
        BaseUnit& enemy = Target(false, 0, {0, 1, 0});
        Projectile& shot = Fire("Projectiles/Storm", {0, 0, 0}, {0, 1});
        int chosen = shot.EffectIndex();
        ASSERT_TRUE(chosen == 0 || chosen == 1);
        ++seen[static_cast<size_t>(chosen)];
        // Trail and figure must be switched together: the chosen variant is on in both lists and
        // the other is off in both.
        for (size_t v = 0; v < 2; ++v) {
            EXPECT_EQ(Trails(shot)[v]->Enabled(), static_cast<int>(v) == chosen);
            EXPECT_EQ(Looks(shot)[v]->Enabled(), static_cast<int>(v) == chosen);
        }
        EXPECT_TRUE(Trails(shot)[static_cast<size_t>(chosen)]->IsEmitting());
        // Counted before the hit, so the checks compare differences and do not depend on copies
        // already active. Variant 0 pairs with ImpactStorm and variant 1 with ImpactStormViolet.
        size_t violetBefore = ActiveCopies("Effects/ImpactStormViolet");
        size_t blueBefore = ActiveCopies("Effects/ImpactStorm");
        RunSeconds(0.2);
        ASSERT_GT(Lost(enemy), 0);
        EXPECT_EQ(ActiveCopies("Effects/ImpactStormViolet") - violetBefore, chosen == 1 ? 1u : 0u);
        EXPECT_EQ(ActiveCopies("Effects/ImpactStorm") - blueBefore, chosen == 0 ? 1u : 0u);
        enemyGrid->SpawnUnits(GridData{});
        RunSeconds(1);  // the impacts go back
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

TEST_F(ProjectileTest, ATemplateWithFewerImpactsThanVariantsSaysSoAndStrikesWithoutAnImpact) {
    // Two variants but one impact leaves variant 1 without an entry of its own, so its index must
    // not be used to read the list.
    RegisterShot("Test/BadShot", Projectile::DEFAULT_SPEED, 2, 1);
    ErrorCatcher errors;
    BaseUnit& enemy = Target(false, 0, {0, 1, 0});
    for (int i = 0; i < 8; ++i) {
        Projectile& shot = Fire("Test/BadShot", {0, 0, 0}, {0, 1});
        RunSeconds(0.3);
        EXPECT_FALSE(shot.gameObject().ActiveSelf());
    }
    // One target takes all eight hits, so a shot that skipped its damage for lack of an impact
    // would show in the sum.
    EXPECT_EQ(Lost(enemy), 8 * owner->GetAttackPerHit());
    ASSERT_FALSE(errors.errors.empty());
    EXPECT_NE(errors.errors[0].find("2 look variants but only 1 impact"), std::string::npos)
        << errors.errors[0];
}

}  // namespace
}  // namespace Quillfen
