#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/SortingLayers.h"
#include "engine/tween/TweenManager.h"
#include "framework/Pool/Pool.h"
#include "framework/Pool/PooledObject.h"
#include "framework/Sound/SoundManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/GameBoard.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/PlayerController.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Core/Unit/MeleeUnit.h"
#include "game/Core/Unit/RangedUnit.h"
#include "game/Core/Unit/StateMachine/StateMachine.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Core/Unit/UnitTemplates.h"
#include "game/Core/Unit/UnitVisual.h"
#include "game/Main/Define.h"
#include "game/Main/GameLayers.h"
#include "game/Main/MainManager.h"
#include "game/Main/PoolManager.h"
#include "game/Offer/UnitBubbleOfferManager.h"
#include "game/Skill/SkillManager.h"
#include "game/UI/Unit/UnitWidgets.h"
#include "tests/engine/core/CoreFixture.h"

namespace Quillfen::unittest {

// The battle field of the game on a stepped clock: the shipped unit table, the real unit, projectile
// and effect templates with their looks, the game's physics layers, the two boards of the game scene,
// the health bars and damage texts, a GameManager at Home (its level spawn switched off) with the
// battle manager whose armies the fight states take, and a PoolManager.
class UnitFixture : public coretest::CoreFixture {
protected:
    UnitFixture() {
        engine::TweenManager::Reset();
        engine::PhysicsLayers::Reset();
        Quillfen::GameLayers::Define();
        engine::SortingLayers::Define({"Background", "Default", Define::SortingLayersName::DEAD_UNIT,
                                       Define::SortingLayersName::UNIT, "Effect",
                                       Define::SortingLayersName::PICKED_UNIT, "UI"});
        Quillfen::UnitTemplates::Register();
        Quillfen::UnitWidgets::Register();
        units.Load();
        units.Init();

        engine::World::BuildScope build(*world);
        auto& managers = engine::GameObject::Create("Managers");
        main = &managers.AddComponent<MainManager>();
        main->SetEnabled(false);  // its start-up routine is the whole game's
        main->unitConfigSO = &units;
        main->playerUnitLM = Quillfen::GameLayers::Mask(Quillfen::GameLayers::PLAYER_UNIT);
        main->enemyUnitLM = Quillfen::GameLayers::Mask(Quillfen::GameLayers::ENEMY_UNIT);
        main->playerProjectileLM = Quillfen::GameLayers::Mask(Quillfen::GameLayers::PLAYER_SHOT);
        main->enemyProjectileLM = Quillfen::GameLayers::Mask(Quillfen::GameLayers::ENEMY_SHOT);
        pools = &engine::GameObject::Create("PoolManager")
                     .AddComponent<PoolManager>(engine::Templates::Load(Quillfen::UnitWidgets::ATTACK_TEXT));
        Quillfen::GameBoard::Boards boards = Quillfen::GameBoard::Build();
        playerGrid = boards.playerGrid;
        enemyGrid = boards.enemyGrid;
        game = &engine::GameObject::Create("GameManager").AddComponent<GameManager>();
        game->SetEnabled(false);  // no level army: each test sets up its own
        game->playerGrid = playerGrid;
        game->enemyGrid = enemyGrid;
        battle = &game->gameObject().AddComponent<BattleManager>();
        // The board controller and the bubble offers of the game scene, idle: no test here drags a unit.
        controller = &game->gameObject().AddComponent<PlayerController>();
        controller->SetEnabled(false);
        game->gameObject().AddComponent<UnitBubbleOfferManager>().SetEnabled(false);
        // The sound service and the skill owner of scene "Main", which hits and thaws reach.
        engine::GameObject::Create("SoundManager").AddComponent<Oxbrace::SoundManager>();
        skills = &engine::GameObject::Create("SkillManager").AddComponent<SkillManager>();
    }

    // The world's end puts back the templates, tweens, physics layers, time scale and static events.
    ~UnitFixture() override { world.reset(); }

    const UnitData& Row(const std::string& id) const {
        const UnitData* row = units.GetUnitData(id);
        EXPECT_NE(row, nullptr) << id;
        return *row;
    }
    // A row of the test's own, made from a shipped one (same template) with other numbers.
    UnitData& CustomRow(const std::string& id) {
        // A deque keeps references to its elements valid on push_back, so rows handed out earlier
        // stay usable when a test makes more of them. A vector could move them.
        custom.push_back(Row(id));
        return custom.back();
    }

    Grid& GridOf(bool isPlayer) const { return isPlayer ? *playerGrid : *enemyGrid; }
    Slot& Cell(bool isPlayer, int index) const {
        return *GridOf(isPlayer).Slots()[static_cast<size_t>(index)];
    }
    BaseUnit& Spawn(const UnitData& row, bool isPlayer, int cell) {
        BaseUnit& unit = row.CreateUnit(isPlayer);
        Cell(isPlayer, cell).SetUnit(unit);
        return unit;
    }
    BaseUnit& Spawn(const std::string& id, bool isPlayer, int cell) { return Spawn(Row(id), isPlayer, cell); }

    // A fight state takes the armies standing on the boards, as the start of a battle takes them.
    void SetState(EGameState state) {
        if (state == EGameState::Skill || state == EGameState::Battle) {
            battle->PlayerUnits = Army(*playerGrid);
            battle->EnemyUnits = Army(*enemyGrid);
        }
        game->GameState.SetValue(state);
    }
    static std::vector<BaseUnit*> Army(const Grid& grid) {
        std::vector<BaseUnit*> army;
        for (const engine::Ref<BaseUnit>& unit : grid.GetAllUnits()) army.push_back(unit.Get());
        return army;
    }
    void RunSeconds(double gameSeconds) {
        double until = engine::Time::Seconds() + gameSeconds;
        for (int i = 0; i < 100000 && engine::Time::Seconds() < until - 1e-9; ++i) Frame();
    }
    // Runs until the condition holds or the game-time budget is spent; true when it held.
    template <class Condition>
    bool RunUntil(Condition done, double budgetSeconds) {
        double until = engine::Time::Seconds() + budgetSeconds;
        while (!done()) {
            if (engine::Time::Seconds() >= until) return false;
            Frame();
        }
        return true;
    }

    static const char* StateName(const BaseUnit& unit) {
        return unit.StateMachine() ? unit.StateMachine()->CurStateName() : "";
    }
    // Needs a unit whose state machine and attack state already exist, since both are
    // dereferenced. StateName, in contrast, accepts a unit without a state machine and gives an
    // empty text.
    static BaseAttackState& AttackOf(const BaseUnit& unit) { return *unit.StateMachine()->AttackState(); }

    size_t TextsShown() { return pools->GetAttackTextPool().ActiveObjects().size(); }
    size_t ActiveCopies(const std::string& templatePath) {
        const engine::Template* t = engine::Templates::Load(templatePath);
        // HasPool is asked before GetPool, so a template that is not registered or has no pool yet
        // counts as zero copies.
        return t && pools->HasPool(t->path) ? pools->GetPool(*t).ActiveObjects().size() : 0;
    }

    UnitConfigSO units;
    std::deque<UnitData> custom;
    MainManager* main = nullptr;
    PoolManager* pools = nullptr;
    Grid* playerGrid = nullptr;
    Grid* enemyGrid = nullptr;
    GameManager* game = nullptr;
    BattleManager* battle = nullptr;
    PlayerController* controller = nullptr;
    SkillManager* skills = nullptr;
};

}  // namespace Quillfen::unittest
