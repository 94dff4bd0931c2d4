/*
 * Checks a unit's life from spawn to pool: damage, death and revival, scaled stats, merging,
 * freezing, and how its figure is sorted for drawing. Tests spawn units on the two boards, change
 * the game state that the units listen to, and read back the state machine's name, hit points and
 * renderer values. State matters to the order of calls: at home a unit ignores both hits and
 * freezes, so a test leaves home before it hurts or freezes one. Deaths are collected from the
 * static OnDied event.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/Core/PlayerController.h"
#include "game/Core/Unit/UnitVisual.h"
#include "game/Main/GameLayers.h"
#include "game/Main/UserData.h"
#include "tests/game/Core/Unit/UnitFixture.h"

namespace Quillfen {
namespace {

class BaseUnitTest : public unittest::UnitFixture {
protected:
    BaseUnitTest() {
        Frame();
        diedKey = BaseUnit::OnDied.Add([this](BaseUnit& unit) { died.push_back(&unit); });
    }
    // Units in the order their deaths were reported. A unit reported twice would stand here twice,
    // which is how the tests notice a repeated death.
    std::vector<BaseUnit*> died;
    engine::ListenerKey diedKey;
};

TEST_F(BaseUnitTest, HitsTakeHitPointsShowTheFullDamageAndKillOnce) {
    // One measured hit on a fresh K1. Hit points stay between 0 and the present value: 500 damage
    // on 120 leaves 0, and -50 leaves 120. Zero and negative damage still show a text, whereas a
    // unit at home or already dead shows none.
    struct Case {
        const char* name;
        EGameState state;
        bool deadFirst;
        int damage;
        int hpAfter;  // of K1's 120
        size_t texts;
        size_t deaths;
    };
    const Case cases[] = {
        {"in battle", EGameState::Battle, false, 30, 90, 1, 0},
        {"in the skill phase", EGameState::Skill, false, 30, 90, 1, 0},
        {"after the win", EGameState::Win, false, 30, 90, 1, 0},
        {"zero damage", EGameState::Battle, false, 0, 120, 1, 0},
        {"negative damage heals nothing", EGameState::Battle, false, -50, 120, 1, 0},
        {"overkill", EGameState::Battle, false, 500, 0, 1, 1},
        {"at home", EGameState::Home, false, 30, 120, 0, 0},
        {"already dead", EGameState::Battle, true, 30, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty board clears away the previous case's unit, and returning the texts makes
        // TextsShown start from zero.
        playerGrid->SpawnUnits(GridData{});
        pools->GetAttackTextPool().ReturnAllToPool();
        SetState(EGameState::Home);
        BaseUnit& unit = Spawn("K1", true, 0);
        ASSERT_EQ(unit.Hp.Value(), 120);
        SetState(c.state);
        if (c.deadFirst) {
            // 1000 is more than K1's 120, so this kills. Its text and its reported death are then
            // cleared, leaving the measured hit to be counted alone.
            unit.GetHit(1000);
            pools->GetAttackTextPool().ReturnAllToPool();
        }
        died.clear();
        unit.GetHit(c.damage);
        EXPECT_EQ(unit.Hp.Value(), c.hpAfter);
        EXPECT_EQ(TextsShown(), c.texts);
        EXPECT_EQ(died.size(), c.deaths);
        EXPECT_EQ(unit.IsDead(), c.hpAfter == 0);
        unit.GetHit(c.damage);  // a dead unit takes nothing more and dies no more
        if (unit.IsDead()) {
            EXPECT_EQ(died.size(), c.deaths);
        }
    }
}

TEST_F(BaseUnitTest, DeathDisablesTheColliderAndTellsOnceTheUnitIsInItsDieState) {
    BaseUnit& unit = Spawn("K1", false, 0);
    SetState(EGameState::Battle);
    std::string stateAtDeath;
    // Reads the state from inside the event, which proves that the machine has entered Die before
    // listeners are told.
    BaseUnit::OnDied.Add([&](BaseUnit& u) { stateAtDeath = StateName(u); });
    unit.GetHit(1000);
    EXPECT_EQ(stateAtDeath, "Die");
    EXPECT_FALSE(unit.Colldier()->Enabled());
    unit.Die();  // a second death is not reported again
    EXPECT_EQ(died, (std::vector<BaseUnit*>{&unit}));
}

TEST_F(BaseUnitTest, StatsScaleForEnemiesOnlyAndAttackIsSharedByTheHits) {
    // Fractions are dropped. With scale 1.25, 10 hit points give 12.5 and so 12, and an attack of
    // 7 gives 8.75 and so 8. With scale 0.5, an attack of 3 over two hits comes to less than one
    // point per hit and ends as 0.
    struct Case {
        float scale;
        int hp, attack, hits;
        int maxHp, perHit;
    };
    for (Case c : {Case{1.5f, 10, 7, 2, 15, 5}, Case{1.25f, 10, 7, 1, 12, 8}, Case{1.0f, 120, 20, 3, 120, 6},
                   Case{0.5f, 3, 3, 2, 1, 0}}) {
        UnitData& row = CustomRow("K1");
        row.hp = c.hp;
        row.attack = c.attack;
        row.attackHitCount = c.hits;
        // Set before the enemy is created, because its hit points are already at the scaled
        // maximum when CreateUnit returns. The player's unit made under the same scale keeps 1.0.
        game->EnemyStatScale = c.scale;
        BaseUnit& enemy = row.CreateUnit(false);
        EXPECT_FLOAT_EQ(enemy.StatScale(), c.scale);
        EXPECT_EQ(enemy.MaxHp(), c.maxHp) << c.scale << " " << c.hp;
        EXPECT_EQ(enemy.Hp.Value(), c.maxHp);
        EXPECT_EQ(enemy.GetAttackPerHit(), c.perHit) << c.scale << " " << c.attack << "/" << c.hits;
        BaseUnit& player = row.CreateUnit(true);
        EXPECT_FLOAT_EQ(player.StatScale(), 1.0f);
        EXPECT_EQ(player.MaxHp(), c.hp);
        enemy.Destroy();
        player.Destroy();
    }
}

// A unit's attack deals attackHitCount hits, one per "hit" event its look's attack carries within the
// swing's second; a look with fewer would leave part of the attack undealt.
TEST_F(BaseUnitTest, EveryUnitsLookStrikesAsOftenAsItsRowSays) {
    for (const UnitData& row : units.Datas()) {
        SCOPED_TRACE(row.id);
        BaseUnit& unit = row.CreateUnit(true);
        ASSERT_NE(unit.Visual(), nullptr);
        const auto& look = unit.Visual()->SkeletonDataAsset();
        ASSERT_NE(look, nullptr);
        const engine::SkeletonData::Animation* attack = look->FindAnimation(UnitVisual::ATTACK_ANIM);
        ASSERT_NE(attack, nullptr) << look->source;
        int hits = 0;
        // The comparison is strict, so a hit event placed exactly at ANIM_DURATION does not count
        // as part of the swing.
        for (const auto& event : attack->events)
            if (event.name == UnitVisual::HIT_EVENT_NAME && event.time < UnitVisual::ANIM_DURATION) ++hits;
        EXPECT_EQ(hits, row.attackHitCount) << look->source;
        unit.Destroy();
    }
}

TEST_F(BaseUnitTest, MergingNeedsTheSameFamilyAndLevelBelowTheTop) {
    // Same family and level as K3 under another id, to show that merging does not depend on equal
    // ids.
    UnitData& otherK3 = CustomRow("K3");
    otherK3.id = "K3b";
    otherK3.isDefault = false;
    struct Case {
        const char* a;
        const char* b;
        bool merge;
    };
    // K3 with V3 differs in family only, K3 with K4 in level only. V9 is the last level that still
    // merges; at level 10 even two equal units refuse.
    const Case cases[] = {{"K3", "K3", true},   {"K3", "K3b", true},   {"K3", "V3", false},
                          {"K3", "K4", false},  {"K10", "K10", false}, {"V9", "V9", true},
                          {"V10", "V10", false}};
    for (const Case& c : cases) {
        auto rowOf = [&](const std::string& id) -> const UnitData& {
            return id == "K3b" ? otherK3 : Row(id);
        };
        BaseUnit& a = rowOf(c.a).CreateUnit(true);
        BaseUnit& b = rowOf(c.b).CreateUnit(true);
        EXPECT_EQ(a.CanMerge(b), c.merge) << c.a << " + " << c.b;
        EXPECT_EQ(a.IsMaxLevel(), rowOf(c.a).level == 10) << c.a;
        a.Destroy();
        b.Destroy();
    }
}

TEST_F(BaseUnitTest, EachSideStandsOnItsOwnPhysicsLayer) {
    EXPECT_EQ(Spawn("K1", true, 0).gameObject().Layer(), Quillfen::GameLayers::PLAYER_UNIT);
    EXPECT_EQ(Spawn("K1", false, 0).gameObject().Layer(), Quillfen::GameLayers::ENEMY_UNIT);
}

TEST_F(BaseUnitTest, TheGameStateMovesTheMachine) {
    BaseUnit& a = Spawn("K1", true, 0);
    BaseUnit& frozen = Spawn("K1", true, 1);
    BaseUnit& dead = Spawn("V1", true, 2);
    Spawn("K1", false, 0);
    EXPECT_STREQ(StateName(a), "Idle");
    SetState(EGameState::Skill);
    // Freezing and killing wait for the skill phase, since neither has an effect at home.
    frozen.Freeze();
    dead.GetHit(1000);
    EXPECT_STREQ(StateName(a), "Idle");  // the skill phase moves nobody
    SetState(EGameState::Battle);
    EXPECT_STREQ(StateName(a), "Attack");
    EXPECT_STREQ(StateName(frozen), "Freeze");
    EXPECT_STREQ(StateName(dead), "Die");
    // The win pulls a frozen unit out of its freeze but leaves a dead one dead. Only the return
    // home revives it, with full hit points and its collider on again.
    SetState(EGameState::Win);
    EXPECT_STREQ(StateName(a), "Win");
    EXPECT_STREQ(StateName(frozen), "Win");
    EXPECT_FALSE(frozen.IsFreezing());
    EXPECT_STREQ(StateName(dead), "Die");
    SetState(EGameState::Home);
    for (BaseUnit* u : {&a, &frozen, &dead}) {
        EXPECT_STREQ(StateName(*u), "Idle");
        EXPECT_FALSE(u->IsDead());
        EXPECT_EQ(u->Hp.Value(), u->MaxHp());
        EXPECT_TRUE(u->Colldier()->Enabled());
    }
}

TEST_F(BaseUnitTest, FreezeNeedsALivingUnitAwayFromHome) {
    BaseUnit& unit = Spawn("K1", true, 0);
    // Still at home, so the call must leave the unit idle. The second attempt below is away from
    // home but on a dead unit.
    unit.Freeze();
    EXPECT_STREQ(StateName(unit), "Idle");
    SetState(EGameState::Skill);
    unit.GetHit(1000);
    unit.Freeze();
    EXPECT_STREQ(StateName(unit), "Die");
    EXPECT_FALSE(unit.IsFreezing());
}

// A unit revived at home within a second of its death must stay visible: the hide of its fall ends
// with the fall.
TEST_F(BaseUnitTest, AUnitRevivedBeforeItsFallEndsIsNotHiddenLater) {
    BaseUnit& unit = Spawn("K1", true, 0);
    SetState(EGameState::Battle);
    unit.GetHit(1000);
    // Half a second into the fall the unit is revived. The further full second then runs past the
    // moment at which the first death would have hidden it.
    RunSeconds(0.5);
    SetState(EGameState::Home);
    RunSeconds(1.0);
    EXPECT_TRUE(unit.Visual()->gameObject().ActiveSelf());
    // A death that is left alone still vanishes a second later.
    SetState(EGameState::Battle);
    unit.GetHit(1000);
    // 0.9 s and then 1.1 s after the hit, on either side of the one-second mark.
    RunSeconds(0.9);
    EXPECT_TRUE(unit.Visual()->gameObject().ActiveSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(unit.Visual()->gameObject().ActiveSelf());
}

TEST_F(BaseUnitTest, AUnitInItsPoolNoLongerHearsTheGameState) {
    size_t before = game->GameState.OnValueChanged.Count();
    BaseUnit& unit = Spawn("K1", true, 0);
    EXPECT_EQ(game->GameState.OnValueChanged.Count(), before + 1);
    // Destroy hands the unit back to its pool, so the reference can still be read below, and the
    // next K1 spawned is this very object.
    unit.Destroy();
    EXPECT_EQ(game->GameState.OnValueChanged.Count(), before);
    SetState(EGameState::Battle);
    EXPECT_STREQ(StateName(unit), "Idle");
    BaseUnit& again = Spawn("K1", true, 0);  // the same copy, set up anew
    EXPECT_EQ(&again, &unit);
    EXPECT_EQ(game->GameState.OnValueChanged.Count(), before + 1);
    EXPECT_STREQ(StateName(again), "Attack");  // it reacts to the state it finds
}

TEST_F(BaseUnitTest, DrawOrderFollowsHeightSideAndCellAndStaysInRange) {
    BaseUnit& player = Spawn("K1", true, 7);
    BaseUnit& enemy = Spawn("K1", false, 7);
    Frame();
    auto orderOf = [](const BaseUnit& u) { return u.Visual()->MeshRenderer()->sortingOrder; };
    // The lower a unit stands, the higher its order and the nearer the front it is drawn: y = 0.5
    // contributes -500, y = -1.25 contributes 1250. Row and column add a small amount that
    // separates units at equal height.
    auto expected = [](const BaseUnit& u, int bonus) {
        return u.Slot()->RowIndex + u.Slot()->ColumnIndex -
               static_cast<int>(std::floor(1000.0 * u.Visual()->transform().Position().y)) + bonus;
    };
    EXPECT_EQ(orderOf(player), expected(player, UnitVisual::PLAYER_SORTING_BONUS));
    EXPECT_EQ(orderOf(enemy), expected(enemy, 0));
    EXPECT_EQ(player.Visual()->MeshRenderer()->sortingLayerName, Define::SortingLayersName::UNIT);

    // Same height: the player's unit in front.
    enemy.transform().SetPosition(player.transform().Position());
    Frame();
    EXPECT_GT(orderOf(player), orderOf(enemy));

    // The badge and the ice follow the figure's order.
    auto* badge =
        player.Visual()->transform().Find("levelBadge")->gameObject().GetComponent<engine::Renderer>();
    EXPECT_EQ(badge->sortingOrder, orderOf(player) + 1);

    SetState(EGameState::Battle);
    // Enough to kill the enemy, whose figure moves to the layer of the dead. The badge checked
    // afterwards belongs to the living player unit and stays where it was.
    enemy.GetHit(100000);
    Frame();
    EXPECT_EQ(enemy.Visual()->MeshRenderer()->sortingLayerName, Define::SortingLayersName::DEAD_UNIT);
    EXPECT_EQ(badge->sortingLayerName, Define::SortingLayersName::UNIT);

    // Picked up by the board controller at home and dragged away: only the layer changes.
    SetState(EGameState::Home);
    // The camera has to exist before the controller is enabled, and it also turns world points
    // into the pointer positions used below.
    auto& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = 8;
    // The profile's saved board is the one standing, which the controller puts back as it starts.
    engine::GameObject::Create("UserData")
        .AddComponent<UserData>()
        .SetPlayerGridData(playerGrid->GetGridData());
    PlayerController& controller = *this->controller;
    controller.SetEnabled(true);  // it starts now, finding the camera
    Frame();
    // Sends one pointer event at a world point, converted to screen coordinates, then runs a frame
    // so that the controller can react to it.
    auto pointer = [&](engine::PlatformEvent::Kind kind, engine::Vec3 world) {
        engine::Input::BeginFrame();
        engine::PlatformEvent e;
        e.kind = kind;
        e.position = camera.WorldToScreenPoint(world);
        engine::Input::Apply(e);
        Frame();
    };
    // Taken before the pick-up. A height of -3 would contribute 3000 to the order, so an unchanged
    // value shows that dragging does not recompute it.
    int orderBefore = orderOf(player);
    pointer(engine::PlatformEvent::Kind::PointerDown, player.transform().Position());
    pointer(engine::PlatformEvent::Kind::PointerMove, {0, -3, 0});
    ASSERT_EQ(controller.PickedUnit(), &player);
    EXPECT_EQ(player.Visual()->MeshRenderer()->sortingLayerName, Define::SortingLayersName::PICKED_UNIT);
    EXPECT_EQ(orderOf(player), orderBefore);
}

TEST_F(BaseUnitTest, AUnitOutsideTheBoardsSortsWithoutACellAndWithinTheRendererRange) {
    BaseUnit& unit = Row("V3").CreateUnit(true);  // shown in an offer, on no cell
    struct Case {
        float y;
        int order;
    };
    // Without a cell only height and bonus remain: 0.5 gives -500 plus the bonus. Heights of 100
    // and -100 would give about -100000 and 100000, and are held at the two limits.
    for (Case c :
         {Case{0.5f, -500 + UnitVisual::PLAYER_SORTING_BONUS}, Case{100.0f, UnitVisual::MIN_SORTING_ORDER},
          Case{-100.0f, UnitVisual::MAX_SORTING_ORDER}}) {
        unit.transform().SetPosition({0, c.y, 0});
        Frame();
        EXPECT_EQ(unit.Visual()->MeshRenderer()->sortingOrder, c.order) << c.y;
        auto* badge =
            unit.Visual()->transform().Find("levelBadge")->gameObject().GetComponent<engine::Renderer>();
        // The badge normally sorts one above its figure, so at the upper limit it needs clamping
        // of its own.
        EXPECT_LE(badge->sortingOrder, UnitVisual::MAX_SORTING_ORDER);
    }
}

TEST_F(BaseUnitTest, TheCentreIsThePositionPlusTheColliderOffset) {
    BaseUnit& unit = Spawn("K5", true, 3);
    engine::Vec3 p = unit.transform().Position();
    engine::Vec2 offset = unit.Colldier()->offset;
    EXPECT_TRUE(engine::NearlyEqual(unit.GetCenterPos(), {p.x + offset.x, p.y + offset.y, p.z}));
    // Rules out a zero offset, with which the check above would pass even if the offset were
    // ignored.
    EXPECT_GT(offset.y, 0.3f);  // about the middle of the figure
}

}  // namespace
}  // namespace Quillfen
