/*
 * Plays a whole battle between two small armies and balances the books afterwards: hit points
 * lost, deaths reported, distance walked and shots seen. Listeners attached at spawning fill a
 * ledger per unit while the frames run, and the end of the fight is checked against it. The armies
 * must therefore be spawned before the battle state is set. A final return home checks that the
 * units are restored.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/Core/Projectile/Projectile.h"
#include "tests/game/Core/Unit/UnitFixture.h"

namespace Quillfen {
namespace {

// Two small armies on the real boards, the fight run frame by frame until one side is gone.
class BattleScenarioTest : public unittest::UnitFixture {
protected:
    struct Ledger {
        int lost = 0;    // hit points taken, counted at every change
        int deaths = 0;  // times OnDied named the unit
        float walked = 0;
    };

    void SpawnArmies(const std::string& player, const std::string& enemy, float enemyScale) {
        std::string why;
        auto p = GridData::Create(units, player, &why);
        ASSERT_TRUE(p) << why;
        auto e = GridData::Create(units, enemy, &why);
        ASSERT_TRUE(e) << why;
        playerGrid->SpawnUnits(*p);
        // Set before the enemy board is filled, since enemies take their scaled hit points on
        // creation. At 1.02, K1's 120 become 122.
        game->EnemyStatScale = enemyScale;
        enemyGrid->SpawnUnits(*e);
        for (Grid* grid : {playerGrid, enemyGrid})
            for (const auto& unit : grid->GetAllUnits()) {
                BaseUnit* u = unit.Get();
                army.push_back(u);
                // The event passes only the new value, so the listener keeps the previous one
                // itself. A change from 120 to 90 adds 30; a rise, such as the refill at home,
                // adds nothing and becomes the new starting point.
                u->Hp.OnValueChanged.Add([this, u, last = u->Hp.Value()](int hp) mutable {
                    if (hp < last) ledger[u].lost += last - hp;
                    last = hp;
                });
            }
        BaseUnit::OnDied.Add([this](BaseUnit& u) { ++ledger[&u].deaths; });
    }
    // A side with no units at all also counts as gone.
    bool SideGone(bool isPlayer) const {
        for (BaseUnit* u : army)
            if (u->IsPlayer() == isPlayer && !u->IsDead()) return false;
        return true;
    }

    std::vector<BaseUnit*> army;
    std::map<BaseUnit*, Ledger> ledger;
};

TEST_F(BattleScenarioTest, ASmallBattleRunsToTheEndAndEveryHitPointIsAccountedFor) {
    SpawnArmies(",K2,K1,, ,,,, ,V1,,V2,", ",K1,K2,, ,,,, ,,V2,,", 1.02f);
    Frame();
    std::map<BaseUnit*, engine::Vec3> home;
    for (BaseUnit* u : army) home[u] = u->transform().Position();
    SetState(EGameState::Battle);

    bool shotsSeen = false;
    bool done = RunUntil(
        [&] {
            // The condition doubles as a probe while the battle runs. The greatest distance from
            // home is kept, so a unit that walks back loses nothing.
            for (BaseUnit* u : army)
                if (u->UnitData()->type == EUnitType::Melee && !u->IsDead())
                    ledger[u].walked = std::max(ledger[u].walked,
                                                engine::Vec3::Distance(home[u], u->transform().Position()));
            // Remembered once seen, because no projectile need be in flight when the battle ends.
            shotsSeen =
                shotsSeen || ActiveCopies("Projectiles/Arrow") + ActiveCopies("Projectiles/Stone") > 0;
            return SideGone(true) || SideGone(false);
        },
        120);
    ASSERT_TRUE(done) << "no side fell within two minutes of game time";
    EXPECT_TRUE(shotsSeen);

    bool playerWon = SideGone(false);
    EXPECT_NE(SideGone(true), playerWon);  // exactly one side is gone
    int deaths = 0;
    for (BaseUnit* u : army) {
        const Ledger& l = ledger[u];
        SCOPED_TRACE(u->UnitData()->id + (u->IsPlayer() ? " (player)" : " (enemy)"));
        if (u->IsDead()) {
            EXPECT_EQ(l.deaths, 1);
            // Equality holds even when the last blow was too strong, as hit points stop at 0.
            EXPECT_EQ(l.lost, u->MaxHp());
            EXPECT_EQ(u->Hp.Value(), 0);
        } else {
            EXPECT_EQ(l.deaths, 0);
            EXPECT_EQ(u->Hp.Value(), u->MaxHp() - l.lost);
            EXPECT_GT(u->Hp.Value(), 0);
        }
        if (u->UnitData()->type == EUnitType::Melee) {
            EXPECT_GT(l.walked, 0.5f);  // melee walk to strike
        }
        deaths += l.deaths;
    }
    // The player has four units and the enemy three, so an enemy defeat must also have cost the
    // player at least one.
    EXPECT_GE(deaths, 4);

    // Survivors enter the Win state whichever side they are on, even when the game state is Lose.
    SetState(playerWon ? EGameState::Win : EGameState::Lose);
    for (BaseUnit* u : army) EXPECT_STREQ(StateName(*u), u->IsDead() ? "Die" : "Win");
    // Longer than the second after which a fallen unit's figure is hidden.
    RunSeconds(1.5);
    for (BaseUnit* u : army) EXPECT_EQ(u->Visual()->gameObject().ActiveSelf(), !u->IsDead());

    // Back home everyone stands on their cell again, whole.
    SetState(EGameState::Home);
    Frame();
    for (BaseUnit* u : army) {
        EXPECT_STREQ(StateName(*u), "Idle");
        EXPECT_EQ(u->Hp.Value(), u->MaxHp());
        EXPECT_TRUE(engine::NearlyEqual(u->transform().Position(), home[u]));
        EXPECT_TRUE(u->Visual()->gameObject().ActiveSelf());
    }
}

}  // namespace
}  // namespace Quillfen
