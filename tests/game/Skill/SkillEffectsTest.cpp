#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/Skill/BaseSkillLogic.h"
#include "game/Skill/Flamethrower.h"
#include "game/Skill/FlamethrowerSkillLogic.h"
#include "game/Skill/FreezeSkillLogic.h"
#include "game/Skill/RocketSkillLogic.h"
#include "game/Skill/SkillData.h"
#include "game/Skill/SkillTemplates.h"
#include "tests/game/Core/Unit/UnitFixture.h"
#include "tests/game/UI/ViewParts.h"

namespace Quillfen {
namespace {

constexpr int POWER = 50;

// The real skill templates over the real battle field, each used on a small enemy army in the skill
// phase.
class SkillEffectsTest : public unittest::UnitFixture {
protected:
    SkillEffectsTest() {
        Quillfen::SkillTemplates::Register();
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
        // The entries are positions in cells, not cell numbers: Army({0, 6, 12}, {1}) kills the
        // unit on cell 6. The dead stay in the returned vector, so its order still matches cells.
        for (int index : dead) army[static_cast<size_t>(index)]->Die();
        return army;
    }
    // The tests rely on Die leaving Hp as it was: a unit killed that way reads 0 here unless a
    // skill also hits it.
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
    BaseSkillLogic& skill = Make(Quillfen::SkillTemplates::BIG_BANG);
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

// The flames stand over up to three of the army's columns, one each, chosen among every column that holds
// a unit, dead or alive; each burns the living units of its column and nobody else.
TEST_F(SkillEffectsTest, FlamesBurnUpToThreeOccupiedColumnsOneFlameEach) {
    struct Case {
        const char* name;
        std::vector<int> cells;
        std::vector<int> dead;
        std::set<int> flameColumns;  // empty: any three of the occupied columns
        std::set<int> burntColumns;  // empty: the flames' columns
    };
    const Case cases[] = {
        {"two columns", {0, 5, 3}, {}, {0, 3}, {}},  // column 0 holds two units
        {"five columns", {0, 1, 2, 3, 4}, {}, {}, {}},
        {"a column of the dead burns nothing", {1, 7}, {0}, {1, 2}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const engine::Ref<Slot>& slot : enemyGrid->Slots())
            if (BaseUnit* unit = slot->Unit()) unit->Destroy();
        SetState(EGameState::Home);
        auto& skill = dynamic_cast<FlamethrowerSkillLogic&>(Make(Quillfen::SkillTemplates::FLAMETHROWER));
        std::vector<BaseUnit*> army = Army(c.cells, c.dead);
        std::set<int> occupied;
        for (BaseUnit* unit : army) occupied.insert(unit->Slot()->ColumnIndex);
        skill.Activate(army);

        RunSeconds(0.75);  // the flames are up and have not burnt yet
        std::set<int> flameColumns;
        int flames = 0;
        for (const Flamethrower* flame : viewtest::PartsOf<Flamethrower>(skill)) {
            if (!flame->gameObject().ActiveSelf()) continue;
            ++flames;
            for (BaseUnit* unit : army)
                if (engine::NearlyEqual(unit->Slot()->transform().Position().x,
                                        flame->transform().Position().x))
                    flameColumns.insert(unit->Slot()->ColumnIndex);
        }
        EXPECT_EQ(flames,
                  static_cast<int>(std::min<size_t>(occupied.size(), FlamethrowerSkillLogic::COLUMN_COUNT)));
        EXPECT_EQ(flameColumns.size(), static_cast<size_t>(flames)) << "one flame a column";
        if (!c.flameColumns.empty()) EXPECT_EQ(flameColumns, c.flameColumns);
        for (int column : flameColumns) EXPECT_TRUE(occupied.contains(column)) << column;

        ASSERT_TRUE(RunUntilDone(skill));
        std::set<int> burnt;
        for (size_t i = 0; i < army.size(); ++i) {
            const int taken = army[i]->MaxHp() - army[i]->Hp.Value();
            const bool inFlames = flameColumns.contains(army[i]->Slot()->ColumnIndex);
            EXPECT_EQ(taken, inFlames && !army[i]->IsDead() ? POWER : 0) << "unit " << i;
            if (taken > 0) burnt.insert(army[i]->Slot()->ColumnIndex);
        }
        EXPECT_EQ(burnt, c.burntColumns.empty() ? flameColumns : c.burntColumns);
        for (const Flamethrower* flame : viewtest::PartsOf<Flamethrower>(skill))
            EXPECT_FALSE(flame->gameObject().ActiveSelf());
        engine::GameObject::Destroy(skill.gameObject());
    }
}

TEST_F(SkillEffectsTest, FreezeHitsAndFreezesTheLivingButNotTheUnitItKills) {
    UnitData& frail = CustomRow("K3");
    frail.hp = POWER - 10;
    BaseSkillLogic& skill = Make(Quillfen::SkillTemplates::FREEZE);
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
    BaseSkillLogic& skill = Make(Quillfen::SkillTemplates::FREEZE);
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
        auto& skill = dynamic_cast<RocketSkillLogic&>(Make(Quillfen::SkillTemplates::ROCKET));
        std::vector<BaseUnit*> army = Army(c.cells);
        skill.Activate(army);
        ASSERT_TRUE(RunUntilDone(skill));
        EXPECT_EQ(skill.CurShootCount(), c.rockets == 6 ? 6 : 4);  // the fourth "hit" found no target
        EXPECT_FALSE(viewtest::PartObject(skill, "character").ActiveSelf());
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
    auto& skill = dynamic_cast<RocketSkillLogic&>(Make(Quillfen::SkillTemplates::ROCKET));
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
    BaseSkillLogic& skill = Make(Quillfen::SkillTemplates::UFO);
    // Row 0 holds the living; row 2 only the dead, so the saucer must take row 0.
    std::vector<BaseUnit*> army = Army({0, 2, 4, 11}, {3});
    skill.Activate(army);
    ASSERT_TRUE(RunUntilDone(skill));
    EXPECT_EQ(Damage(army), (std::vector<int>{POWER, POWER, POWER, 0}));
    EXPECT_FALSE(skill.transform().Find("ufo")->gameObject().ActiveSelf());
}

// Bigger units stand taller, but the saucer's row is still only its own: the rows in front and behind
// are left alone at every level.
TEST_F(SkillEffectsTest, TheSaucerNeverTouchesTheRowsInFrontOrBehind) {
    for (const char* id : {"K1", "K3", "K6", "K10", "V10"}) {
        SCOPED_TRACE(id);
        for (const engine::Ref<Slot>& slot : enemyGrid->Slots())
            if (BaseUnit* unit = slot->Unit()) unit->Destroy();
        SetState(EGameState::Home);
        BaseSkillLogic& skill = Make(Quillfen::SkillTemplates::UFO);
        // The saucer flies at the middle row's unit; the same unit stands in front of it and behind it.
        BaseUnit& front = Spawn(id, false, 2);
        BaseUnit& target = Spawn(id, false, 7);
        BaseUnit& behind = Spawn(id, false, 12);
        SetState(EGameState::Skill);
        skill.Activate({&target});
        ASSERT_TRUE(RunUntilDone(skill));
        EXPECT_EQ(Damage({&front, &target, &behind}), (std::vector<int>{0, POWER, 0}));
        engine::GameObject::Destroy(skill.gameObject());
    }
}

TEST_F(SkillEffectsTest, TheSaucerWithNobodyToFlyAtIsDoneAtOnce) {
    BaseSkillLogic& skill = Make(Quillfen::SkillTemplates::UFO);
    skill.Activate({});
    EXPECT_TRUE(skill.IsDone());
}

}  // namespace
}  // namespace Quillfen
