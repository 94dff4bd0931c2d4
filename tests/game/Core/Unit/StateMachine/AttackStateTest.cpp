#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "framework/Sound/SoundManager.h"
#include "game/Core/Unit/PooledEffect.h"
#include "game/Core/Unit/StateMachine/MeleeAttackState.h"
#include "game/Core/Unit/StateMachine/RangedAttackState.h"
#include "game/Skill/FreezeSkillLogic.h"
#include "game/Skill/SkillData.h"
#include "game/Skill/SkillManager.h"
#include "tests/game/Core/Unit/UnitFixture.h"

namespace Quillfen {
namespace {

// One frame at 60 per second. Times are observed on frame borders, so comparisons allow two of
// these.
constexpr double FRAME = 1.0 / 60.0;

class AttackStateTest : public unittest::UnitFixture {
protected:
    AttackStateTest() {
        // Past every cooldown, so a unit swings as soon as it is in range.
        RunSeconds(2);
    }
    // A row that hardly dies and never moves the fight on by killing.
    UnitData& Sturdy(const char* id, float cooldown = 0.6f) {
        UnitData& row = CustomRow(id);
        // Enough to outlast any fight here, yet the 10,000,000 damage used by the tests for a sure
        // kill still exceeds it.
        row.hp = 1'000'000;
        row.attackCooldown = cooldown;
        return row;
    }
    // Puts a unit at an exact spot regardless of its cell. The collider is told separately that
    // this was a jump and not a walk.
    static void Place(BaseUnit& unit, engine::Vec3 position) {
        unit.transform().SetPosition(position);
        unit.Colldier()->MarkTeleported();
    }
    // Damage taken so far. Whole numbers up to a million fit a float exactly, so the tests may
    // compare for equality.
    static float Lost(const BaseUnit& unit) { return static_cast<float>(unit.MaxHp() - unit.Hp.Value()); }
};

TEST_F(AttackStateTest, AMeleeUnitStrikesWithinItsWindowAndWalksOtherwise) {
    struct Case {
        float dx, dy;
        bool strikes;
    };
    // Window of the default melee unit: 0.5 to 1.0 in x, up to 0.5 in y.
    const Case cases[] = {{0.5f, 0.0f, true},   {1.0f, 0.5f, true},  {0.75f, -0.3f, true},
                          {-0.6f, 0.2f, true},  {0.3f, 0.0f, false}, {1.5f, 0.0f, false},
                          {0.75f, 0.8f, false}, {0.0f, 0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        SetState(EGameState::Home);
        playerGrid->SpawnUnits(GridData{});
        enemyGrid->SpawnUnits(GridData{});
        BaseUnit& attacker = Spawn(Sturdy("K1"), true, 2);
        BaseUnit& target = Spawn(Sturdy("V1"), false, 2);  // a ranged target stands still
        Place(attacker, {0, 0, 0});
        Place(target, {c.dx, c.dy, 0});
        SetState(EGameState::Battle);
        Frame();
        bool moved = !engine::NearlyEqual(attacker.transform().Position(), engine::Vec3{0, 0, 0});
        EXPECT_EQ(AttackOf(attacker).IsAnimatingAttack(), c.strikes);
        EXPECT_EQ(moved, !c.strikes);
        EXPECT_EQ(attacker.Visual()->transform().LocalScale().x,
                  c.dx >= 0 ? 1.0f : -1.0f);  // faces the target
    }
}

TEST_F(AttackStateTest, AUnitTooCloseStepsBackToTheWindowOnItsOwnSide) {
    for (float dx : {0.3f, -0.3f}) {
        SetState(EGameState::Home);
        playerGrid->SpawnUnits(GridData{});
        enemyGrid->SpawnUnits(GridData{});
        BaseUnit& attacker = Spawn(Sturdy("K1"), true, 2);
        BaseUnit& target = Spawn(Sturdy("V1"), false, 2);
        Place(attacker, {0, 0, 0});
        Place(target, {dx, 0.2f, 0});
        SetState(EGameState::Battle);
        ASSERT_TRUE(RunUntil([&] { return AttackOf(attacker).IsAnimatingAttack(); }, 2)) << dx;
        // With the target at 0.3 the attacker has to back off to -0.2, which makes the gap 0.5.
        // The sign of the gap shows that it did not cross to the other side to get there.
        float gap = target.transform().Position().x - attacker.transform().Position().x;
        EXPECT_NEAR(std::fabs(gap), 0.5f, 1e-3f) << dx;
        EXPECT_EQ(gap > 0, dx > 0) << dx;
    }
}

// However long the frame, a step ends where the window begins instead of carrying the unit past it.
TEST_F(AttackStateTest, ALongFrameNeverCarriesAWalkerPastItsWindow) {
    BaseUnit& attacker = Spawn(Sturdy("K1"), true, 2);
    Spawn(Sturdy("V1"), false, 2);
    SetState(EGameState::Battle);
    auto& melee = static_cast<MeleeAttackState&>(AttackOf(attacker));
    // Straight at the target the window comes first; from an angle the walk ends beside the target's
    // x and a second step brings it in from there.
    struct Case {
        engine::Vec3 target;
        int steps;
    };
    for (Case c :
         {Case{{5, 0, 0}, 1}, Case{{0.1f, 0.1f, 0}, 1}, Case{{-4, 3, 0}, 2}, Case{{1.2f, 6, 0}, 2}}) {
        Place(attacker, {0, 0, 0});
        int steps = 0;
        for (; steps < 4; ++steps) {
            engine::Vec3 at = attacker.transform().Position();
            if (melee.InRange(std::fabs(c.target.x - at.x), std::fabs(c.target.y - at.y))) break;
            engine::Vec3 destination = melee.Destination(at, c.target);
            melee.Walk(at, c.target, 30.0f);
            // Never beyond the point it was making for.
            EXPECT_LE(engine::Vec3::Distance(at, attacker.transform().Position()),
                      engine::Vec3::Distance(at, destination) + 1e-4f);
        }
        EXPECT_EQ(steps, c.steps) << c.target.x << "," << c.target.y;
    }
}

// Two opponents at the very same x target each other: without a rule for the tie each would make for
// the other's right side and both would slide sideways for ever.
TEST_F(AttackStateTest, TwoMeleeOpponentsAtTheSameXSettleAndFight) {
    for (float y : {2.0f, 0.3f}) {
        SetState(EGameState::Home);
        playerGrid->SpawnUnits(GridData{});
        enemyGrid->SpawnUnits(GridData{});
        BaseUnit& player = Spawn(Sturdy("K1"), true, 2);
        BaseUnit& enemy = Spawn(Sturdy("K1"), false, 2);
        Place(player, {0.4f, -y, 0});
        Place(enemy, {0.4f, y, 0});
        SetState(EGameState::Battle);
        RunSeconds(6);
        EXPECT_LT(std::fabs(player.transform().Position().x - 0.4f), 1.0f) << y;
        EXPECT_LT(std::fabs(enemy.transform().Position().x - 0.4f), 1.0f) << y;
        EXPECT_LT(player.transform().Position().x, enemy.transform().Position().x)
            << y;  // the player takes the left
        EXPECT_GT(Lost(player), 0) << y;
        EXPECT_GT(Lost(enemy), 0) << y;
    }
}

TEST_F(AttackStateTest, ASwingLastsOneSecondAndTheCooldownCountsFromItsEnd) {
    for (float cooldown : {0.0f, 0.6f, 2.0f}) {
        SetState(EGameState::Home);
        playerGrid->SpawnUnits(GridData{});
        enemyGrid->SpawnUnits(GridData{});
        BaseUnit& attacker = Spawn(Sturdy("V2", cooldown), true, 2);
        Spawn(Sturdy("V1"), false, 2);
        SetState(EGameState::Battle);
        std::vector<double> completions;
        // The time of the last attack changes when a swing completes, so watching it every frame
        // yields one entry per completed swing.
        double last = AttackOf(attacker).LastAttackTime();
        double until = engine::Time::Seconds() + 8;
        while (engine::Time::Seconds() < until) {
            Frame();
            if (AttackOf(attacker).LastAttackTime() != last) {
                last = AttackOf(attacker).LastAttackTime();
                completions.push_back(last);
            }
        }
        // With fewer than two completions the loop below would compare nothing and pass without
        // having checked anything.
        ASSERT_GE(completions.size(), 2u) << cooldown;
        // From one end to the next lies the cooldown and then the one-second swing: a cooldown of
        // 0.6 gives 1.6 seconds, a cooldown of 0 gives back-to-back swings.
        for (size_t i = 1; i < completions.size(); ++i)
            EXPECT_NEAR(completions[i] - completions[i - 1], 1.0 + cooldown, 2 * FRAME) << cooldown;
    }
}

TEST_F(AttackStateTest, AMeleeSwingWhoseTargetDiesFirstHurtsNobodyButStillShows) {
    BaseUnit& attacker = Spawn(Sturdy("K1"), true, 2);
    BaseUnit& target = Spawn(Sturdy("V1"), false, 2);
    BaseUnit& bystander = Spawn(Sturdy("V1"), false, 3);
    Place(attacker, {0, 0, 0});
    Place(target, {0.7f, 0, 0});
    // Close to the target's place, where a blow that struck an area instead of its chosen target
    // could reach it.
    Place(bystander, {1.2f, 0.2f, 0});
    SetState(EGameState::Battle);
    Frame();
    ASSERT_TRUE(AttackOf(attacker).IsAnimatingAttack());
    target.GetHit(10'000'000);
    ASSERT_TRUE(target.IsDead());
    RunSeconds(0.5);  // past the swing's hit event
    EXPECT_EQ(Lost(bystander), 0);
    // The effect belongs to the swing and not to a wound, so it appears although nobody was hurt.
    EXPECT_EQ(ActiveCopies("Effects/MeleeHitSword"), 1u);
}

TEST_F(AttackStateTest, ARangedShotAtATargetThatDiedStrikesWhoeverItMeets) {
    BaseUnit& archer = Spawn(Sturdy("V2"), true, 2);
    BaseUnit& target = Spawn(Sturdy("V1"), false, 2);
    BaseUnit& behind = Spawn(Sturdy("V1"), false, 7);
    // All three stand on one vertical line, so a shot aimed at the target's place flies on into
    // the unit one step behind it.
    Place(archer, {0, -3, 0});
    Place(target, {0, 0, 0});
    Place(behind, {0, 1.0f, 0});
    SetState(EGameState::Battle);
    Frame();
    ASSERT_TRUE(AttackOf(archer).IsAnimatingAttack());
    target.GetHit(10'000'000);
    // Shorter than a full swing, so no second shot can blur the expected damage of exactly one
    // hit.
    RunSeconds(0.9);
    EXPECT_EQ(Lost(behind), static_cast<float>(archer.GetAttackPerHit()));
}

TEST_F(AttackStateTest, NoSwingInTheSkillPhaseAndASwingItInterruptsNeverCompletes) {
    BaseUnit& archer = Spawn(Sturdy("V2"), true, 2);
    Spawn(Sturdy("V1"), false, 2);
    SetState(EGameState::Battle);
    Frame();
    ASSERT_TRUE(AttackOf(archer).IsAnimatingAttack());
    double before = AttackOf(archer).LastAttackTime();
    RunSeconds(0.5);
    SetState(EGameState::Skill);
    // Well past the one-second mark at which the interrupted swing would have completed.
    RunSeconds(2);
    EXPECT_FALSE(AttackOf(archer).IsAnimatingAttack());
    EXPECT_FALSE(archer.Visual()->IsSwinging());
    EXPECT_EQ(AttackOf(archer).LastAttackTime(), before);
}

// The first swing's one-second mark, reached after a skill phase cut it short, must not end the swing
// that followed it.
TEST_F(AttackStateTest, ASwingStartedAfterASkillPhaseIsNotEndedByTheOneBefore) {
    BaseUnit& archer = Spawn(Sturdy("V2"), true, 2);
    BaseUnit& target = Spawn(Sturdy("V1"), false, 2);
    SetState(EGameState::Battle);
    Frame();
    double start = engine::Time::Seconds();
    RunSeconds(0.6);  // the first shot is out
    SetState(EGameState::Skill);
    RunSeconds(0.1);
    // The cut swing never completed and so started no cooldown, which is why the next one can
    // begin within a single frame.
    SetState(EGameState::Battle);
    Frame();
    double secondStart = engine::Time::Seconds();
    ASSERT_TRUE(AttackOf(archer).IsAnimatingAttack());
    // The first swing's mark lies at 1.0 second after the start, while the second swing began at
    // about 0.7 and runs until about 1.7. At 1.05 it must still be under way.
    RunSeconds(start + 1.05 - engine::Time::Seconds());  // past the first swing's mark
    EXPECT_TRUE(archer.Visual()->IsSwinging());
    EXPECT_TRUE(AttackOf(archer).IsAnimatingAttack());
    RunSeconds(secondStart + 1.1 - engine::Time::Seconds());
    EXPECT_NEAR(AttackOf(archer).LastAttackTime(), secondStart + 1.0, 2 * FRAME);
    // One shot per swing, none lost and none doubled.
    EXPECT_EQ(Lost(target), 2.0f * static_cast<float>(archer.GetAttackPerHit()));
}

TEST_F(AttackStateTest, ASwingWhoseUnitDiesOrWhoseBattleEndsNeverCompletes) {
    // Both ways of leaving the attack state, the unit's own death and the end of the battle, half
    // a second into a swing.
    for (bool dies : {true, false}) {
        SetState(EGameState::Home);
        playerGrid->SpawnUnits(GridData{});
        enemyGrid->SpawnUnits(GridData{});
        BaseUnit& archer = Spawn(Sturdy("V2"), true, 2);
        Spawn(Sturdy("V1"), false, 2);
        SetState(EGameState::Battle);
        Frame();
        double before = AttackOf(archer).LastAttackTime();
        RunSeconds(0.5);
        if (dies)
            archer.GetHit(10'000'000);
        else
            SetState(EGameState::Win);
        RunSeconds(1);
        EXPECT_EQ(AttackOf(archer).LastAttackTime(), before) << dies;
    }
}

TEST_F(AttackStateTest, AnAttackStateWithoutALivingTargetWaits) {
    BaseUnit& attacker = Spawn(Sturdy("K1"), true, 2);
    BaseUnit& only = Spawn(Sturdy("V1"), false, 2);
    SetState(EGameState::Battle);
    // The sole enemy dies before a single frame has run, so the attack state never gets to see a
    // living target.
    only.GetHit(10'000'000);
    engine::Vec3 at = attacker.transform().Position();
    RunSeconds(1);
    EXPECT_EQ(AttackOf(attacker).Target(), nullptr);
    EXPECT_FALSE(AttackOf(attacker).IsAnimatingAttack());
    EXPECT_TRUE(engine::NearlyEqual(attacker.transform().Position(), at));
}

// Units whose swing carries several hits, with a sound service that the headless audio back-end
// records.
class MultiHitTest : public AttackStateTest {
protected:
    static constexpr const char* SHOT = "sfx_Shot_Ranged";

    MultiHitTest() {
        for (const char* name :
             {Define::SoundName::SFX_HIT_MELEE_1, Define::SoundName::SFX_HIT_MELEE_2, SHOT})
            engine::AudioClips::Register(
                engine::AudioClip::FromFloat(name, std::vector<float>(800, 0.5f), 1, 8000));
    }
    ~MultiHitTest() override {
        world.reset();
        engine::AudioClips::Clear();
    }
    static int Heard(std::initializer_list<const char*> names) {
        int count = 0;
        for (const std::string& played :
             dynamic_cast<engine::HeadlessAudioBackend&>(engine::AudioSystem::Backend()).PlayedClipNames())
            for (const char* name : names) count += played == name ? 1 : 0;
        return count;
    }
};

// One swing deals every hit of the row, each its share of the attack, and sounds once, on its first hit:
// the melee hit sound (one of two) for a melee unit, the shot for a ranged one.
TEST_F(MultiHitTest, OneSwingDealsEveryHitAndSoundsOnce) {
    struct Case {
        const char* attacker;
        const char* target;  // of the other family, so that its own swing makes no sound counted here
        std::initializer_list<const char*> sound;
    };
    const Case cases[] = {
        {"K8", "V1", {Define::SoundName::SFX_HIT_MELEE_1, Define::SoundName::SFX_HIT_MELEE_2}},
        {"V5", "K1", {SHOT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attacker);
        SetState(EGameState::Home);
        playerGrid->SpawnUnits(GridData{});
        enemyGrid->SpawnUnits(GridData{});
        UnitData& row = Sturdy(c.attacker, 1.5f);  // the next swing would start 2.5 s after this one
        ASSERT_GE(row.attackHitCount, 2);
        BaseUnit& attacker = Spawn(row, true, 2);
        BaseUnit& target = Spawn(Sturdy(c.target, 1.5f), false, 2);
        Place(attacker, {0, 0, 0});
        Place(target, {0.75f, 0, 0});
        const int heardBefore = Heard(c.sound);
        SetState(EGameState::Battle);
        ASSERT_TRUE(RunUntil([&] { return AttackOf(attacker).IsAnimatingAttack(); }, 2));
        RunSeconds(1.5);  // the swing's second, and the shots' flight
        EXPECT_EQ(Lost(target), static_cast<float>(row.attackHitCount * attacker.GetAttackPerHit()));
        EXPECT_EQ(Heard(c.sound) - heardBefore, 1);
    }
}

// The freeze skill's template as the skill manager holds it, its ice-break effect replaced by one of the
// test's own that stays where it was put, so every break can be counted afterwards.
class FreezeTest : public AttackStateTest {
protected:
    static constexpr const char* ICE = "Effects/IceBreak";  // the break the freeze skill's template plays
    static constexpr const char* FREEZE = "Test/FreezeSkill";

    FreezeTest() {
        engine::Templates::Register(ICE, [](engine::Transform* parent) -> engine::GameObject& {
            auto& ice = engine::GameObject::Create("Ice", parent);
            ice.AddComponent<PooledEffect>().TakeParts({.duration = 1000});
            return ice;
        });
        engine::Templates::Register(FREEZE, FreezeSkillLogic::Build);
        freezeRow.id = FreezeSkillLogic::ID;
        freezeRow.skillLogicPf = engine::Templates::Load(FREEZE);
        skills->CreateSkillLogic(freezeRow);
    }
    // Where the ice broke, one entry per break.
    std::vector<engine::Vec3> Broken() const {
        std::vector<engine::Vec3> at;
        for (Oxbrace::PooledObject* ice : pools->GetPool(*engine::Templates::Load(ICE)).ActiveObjects())
            at.push_back(ice->transform().Position());
        return at;
    }

    SkillData freezeRow;
};

TEST_F(FreezeTest, AFrozenUnitWaitsOutTheSkillPhaseAndThawsThreeSecondsIntoTheFight) {
    BaseUnit& unit = Spawn(Sturdy("V2"), true, 2);
    Spawn(Sturdy("V1"), false, 2);
    SetState(EGameState::Skill);
    unit.Freeze();
    EXPECT_TRUE(unit.IsFreezing());
    EXPECT_TRUE(unit.Visual()->FreezeVFX()->ActiveSelf());
    RunSeconds(5);
    EXPECT_STREQ(StateName(unit), "Freeze");
    SetState(EGameState::Battle);
    RunSeconds(2.9);
    EXPECT_STREQ(StateName(unit), "Freeze");
    RunSeconds(0.2);
    EXPECT_STREQ(StateName(unit), "Attack");
    EXPECT_FALSE(unit.IsFreezing());
    EXPECT_FALSE(unit.Visual()->FreezeVFX()->ActiveSelf());
    EXPECT_EQ(Broken(), std::vector<engine::Vec3>{unit.GetCenterPos()});
}

TEST_F(FreezeTest, AWinOrADeathEndsTheFreezeAndBreaksTheIce) {
    BaseUnit& winner = Spawn(Sturdy("V2"), true, 2);
    BaseUnit& victim = Spawn("V1", true, 3);
    Spawn(Sturdy("V1"), false, 2);
    SetState(EGameState::Skill);
    winner.Freeze();
    victim.Freeze();
    victim.GetHit(10'000'000);
    EXPECT_STREQ(StateName(victim), "Die");
    EXPECT_FALSE(victim.IsFreezing());
    EXPECT_EQ(Broken(), std::vector<engine::Vec3>{victim.GetCenterPos()});
    SetState(EGameState::Battle);
    RunSeconds(1);
    SetState(EGameState::Win);
    EXPECT_STREQ(StateName(winner), "Win");
    const std::vector<engine::Vec3> broken = Broken();
    ASSERT_EQ(broken.size(), 2u);
    for (const BaseUnit* unit : {&victim, &winner})
        EXPECT_TRUE(engine::NearlyEqual(broken[0], unit->GetCenterPos()) ||
                    engine::NearlyEqual(broken[1], unit->GetCenterPos()))
            << unit->UnitData()->id;
}

// A freeze that lands in the middle of a fight has no Battle change coming to start its thaw.
TEST_F(FreezeTest, AFreezeDuringTheFightThawsThreeSecondsLater) {
    BaseUnit& unit = Spawn(Sturdy("V2"), true, 2);
    Spawn(Sturdy("V1"), false, 2);
    SetState(EGameState::Battle);
    unit.Freeze();
    RunSeconds(2.9);
    EXPECT_STREQ(StateName(unit), "Freeze");
    RunSeconds(0.2);
    EXPECT_STREQ(StateName(unit), "Attack");
}

}  // namespace
}  // namespace Quillfen
