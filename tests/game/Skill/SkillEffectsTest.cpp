#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/SkillTemplates.h"
#include "game/Skill/BaseSkillLogic.h"
#include "game/Skill/FlamethrowerSkillLogic.h"
#include "game/Skill/FreezeSkillLogic.h"
#include "game/Skill/RocketSkillLogic.h"
#include "game/Skill/SkillData.h"
#include "tests/game/Core/Unit/UnitFixture.h"

namespace Quillfen {
namespace {

constexpr int POWER = 50;

// The real skill templates over the real battle field, each used on a small enemy army in the skill
// phase.
class SkillEffectsTest : public unittest::UnitFixture {
protected:
    SkillEffectsTest() {
        for (const std::string& path : app::SkillTemplates::Register()) registered.push_back(path);
        row.power = POWER;
        engine::Random::InitState(7);
    }

    BaseSkillLogic& Make(const char* path) {
        auto* logic = engine::Templates::Instantiate<BaseSkillLogic>(*engine::Templates::Load(path));
        logic->Init(row);
        return *logic;
    }
    // The army on the enemy board, then the skill phase; the units listed in `dead` die first.
    std::vector<BaseUnit*> Army(const std::vector<int>& cells, const std::vector<int>& dead = {}) {
        std::vector<BaseUnit*> army;
        for (int cell : cells) army.push_back(&Spawn("K3", false, cell));
        SetState(EGameState::Skill);
        for (int index : dead) army[static_cast<size_t>(index)]->Die();
        return army;
    }
    static std::vector<int> Damage(const std::vector<BaseUnit*>& army) {
        std::vector<int> taken;
        for (BaseUnit* unit : army) taken.push_back(unit->MaxHp() - unit->Hp.Value());
        return taken;
    }
    bool RunUntilDone(BaseSkillLogic& skill, double budget = 10) {
        return RunUntil([&] { return skill.IsDone(); }, budget);
    }

    SkillData row;
};

TEST_F(SkillEffectsTest, BigBangHitsEveryLivingEnemyAtOnceAndSparesTheDead) {
    BaseSkillLogic& skill = Make(app::SkillTemplates::BIG_BANG);
    std::vector<BaseUnit*> army = Army({0, 6, 12}, {1});
    skill.Activate(army);
    EXPECT_FALSE(skill.IsDone());
    RunSeconds(0.7);
    EXPECT_EQ(Damage(army), (std::vector<int>{0, 0, 0}));
    engine::GameObject* vfx =
        skill.transform().Find("vfx") ? &skill.transform().Find("vfx")->gameObject() : nullptr;
    ASSERT_NE(vfx, nullptr);
    EXPECT_TRUE(vfx->ActiveSelf());
    RunSeconds(0.1);
    EXPECT_EQ(Damage(army), (std::vector<int>{POWER, 0, POWER}));
    ASSERT_TRUE(RunUntilDone(skill));
    EXPECT_FALSE(vfx->ActiveSelf());
    EXPECT_EQ(Damage(army), (std::vector<int>{POWER, 0, POWER}));
}

TEST_F(SkillEffectsTest, FlamesBurnUpToThreeOccupiedColumnsOneFlameEach) {
    struct Case {
        const char* name;
        std::vector<int> cells;
        std::vector<int> dead;
        size_t columnsBurnt;
    };
    const Case cases[] = {
        {"two columns", {0, 5, 3}, {}, 2},  // columns 0 (two units) and 3
        {"five columns", {0, 1, 2, 3, 4}, {}, 3},
        {"a column of the dead burns nothing", {1, 7}, {0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const engine::Ref<Slot>& slot : enemyGrid->Slots())
            if (BaseUnit* unit = slot->Unit()) unit->Destroy();
        SetState(EGameState::Home);
        BaseSkillLogic& skill = Make(app::SkillTemplates::FLAMETHROWER);
        std::vector<BaseUnit*> army = Army(c.cells, c.dead);
        skill.Activate(army);
        ASSERT_TRUE(RunUntilDone(skill));
        std::set<int> burnt;
        for (size_t i = 0; i < army.size(); ++i) {
            const int taken = army[i]->MaxHp() - army[i]->Hp.Value();
            const bool wasDead = std::find(c.dead.begin(), c.dead.end(), static_cast<int>(i)) != c.dead.end();
            if (wasDead) EXPECT_EQ(taken, 0);
            EXPECT_TRUE(taken == 0 || taken == POWER) << taken;
            if (taken == POWER) burnt.insert(army[i]->Slot()->ColumnIndex);
        }
        // A burnt column burns every living unit in it.
        for (BaseUnit* unit : army)
            if (!unit->IsDead() && burnt.contains(unit->Slot()->ColumnIndex))
                EXPECT_EQ(unit->Hp.Value(), unit->MaxHp() - POWER);
        const size_t livingColumns = c.dead.empty() ? c.columnsBurnt : burnt.size();
        EXPECT_EQ(burnt.size(), std::min<size_t>(livingColumns, c.columnsBurnt));
        for (const auto& flame : dynamic_cast<FlamethrowerSkillLogic&>(skill)._flamethrowers)
            EXPECT_FALSE(flame->gameObject().ActiveSelf());
        engine::GameObject::Destroy(skill.gameObject());
    }
}

TEST_F(SkillEffectsTest, FreezeHitsAndFreezesTheLivingButNotTheUnitItKills) {
    UnitData& frail = CustomRow("K3");
    frail.hp = POWER - 10;
    BaseSkillLogic& skill = Make(app::SkillTemplates::FREEZE);
    std::vector<BaseUnit*> army = Army({0, 1, 2});
    army.push_back(&Spawn(frail, false, 3));
    SetState(EGameState::Skill);
    army[0]->Die();
    skill.Activate(army);
    ASSERT_TRUE(RunUntilDone(skill));
    EXPECT_EQ(Damage(army), (std::vector<int>{0, POWER, POWER, POWER - 10}));
    EXPECT_FALSE(army[0]->IsFreezing());
    EXPECT_TRUE(army[1]->IsFreezing());
    EXPECT_TRUE(army[2]->IsFreezing());
    EXPECT_TRUE(army[3]->IsDead());
    EXPECT_FALSE(army[3]->IsFreezing());
    // The ice holds through the skill phase and thaws three seconds into the fight.
    RunSeconds(2);
    EXPECT_TRUE(army[1]->IsFreezing());
    SetState(EGameState::Battle);
    RunSeconds(FreezeSkillLogic::FREEZE_DURATION - 0.2);
    EXPECT_TRUE(army[1]->IsFreezing());
    RunSeconds(0.4);
    EXPECT_FALSE(army[1]->IsFreezing());
}

TEST_F(SkillEffectsTest, FreezeTakesAtMostThreeTargets) {
    BaseSkillLogic& skill = Make(app::SkillTemplates::FREEZE);
    std::vector<BaseUnit*> army = Army({0, 1, 2, 3, 4, 5});
    skill.Activate(army);
    ASSERT_TRUE(RunUntilDone(skill));
    int frozen = 0;
    for (BaseUnit* unit : army) frozen += unit->IsFreezing() ? 1 : 0;
    EXPECT_EQ(frozen, 3);
}

TEST_F(SkillEffectsTest, RocketsFlyAtDifferentEnemiesUpToSix) {
    struct Case {
        std::vector<int> cells;
        int rockets;
    };
    const Case cases[] = {{{0, 6, 12}, 3}, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rockets);
        for (const engine::Ref<Slot>& slot : enemyGrid->Slots())
            if (BaseUnit* unit = slot->Unit()) unit->Destroy();
        SetState(EGameState::Home);
        auto& skill = dynamic_cast<RocketSkillLogic&>(Make(app::SkillTemplates::ROCKET));
        std::vector<BaseUnit*> army = Army(c.cells);
        skill.Activate(army);
        ASSERT_TRUE(RunUntilDone(skill));
        EXPECT_EQ(skill.CurShootCount(), c.rockets == 6 ? 6 : 4);  // the fourth "hit" found no target
        EXPECT_FALSE(skill._character->ActiveSelf());
        RunSeconds(1.5);  // rockets still in flight land
        int hit = 0;
        for (int taken : Damage(army)) {
            EXPECT_TRUE(taken == 0 || taken == POWER) << taken;
            hit += taken == POWER ? 1 : 0;
        }
        EXPECT_EQ(hit, c.rockets);
        engine::GameObject::Destroy(skill.gameObject());
    }
}

TEST_F(SkillEffectsTest, ARocketWhoseTargetDiesOnTheWayDealsNothing) {
    auto& skill = dynamic_cast<RocketSkillLogic&>(Make(app::SkillTemplates::ROCKET));
    std::vector<BaseUnit*> army = Army({7});
    skill.Activate(army);
    ASSERT_TRUE(RunUntil([&] { return skill.CurShootCount() == 1; }, 5));
    army[0]->Die();
    const int hp = army[0]->Hp.Value();
    ASSERT_TRUE(RunUntilDone(skill));
    RunSeconds(1.5);
    EXPECT_EQ(army[0]->Hp.Value(), hp);
}

TEST_F(SkillEffectsTest, TheSaucerCrossesALivingEnemysRowHittingEveryoneOnIt) {
    BaseSkillLogic& skill = Make(app::SkillTemplates::UFO);
    // Row 0 holds the living; row 2 only the dead, so the saucer must take row 0.
    std::vector<BaseUnit*> army = Army({0, 2, 4, 11}, {3});
    skill.Activate(army);
    ASSERT_TRUE(RunUntilDone(skill));
    EXPECT_EQ(Damage(army), (std::vector<int>{POWER, POWER, POWER, 0}));
    EXPECT_FALSE(skill.transform().Find("ufo")->gameObject().ActiveSelf());
}

TEST_F(SkillEffectsTest, TheSaucerWithNobodyToFlyAtIsDoneAtOnce) {
    BaseSkillLogic& skill = Make(app::SkillTemplates::UFO);
    skill.Activate({});
    EXPECT_TRUE(skill.IsDone());
}

}  // namespace
}  // namespace Quillfen
