/*
 * Checks that the battlefield shows the selected map's picture and that a ladder fight swaps in
 * its own battlefield and moves both grids onto its boards. The fixture wires real map and game
 * managers to a GameMap built from hand-made objects. After one frame has started the components,
 * the tests change the selected map or the game mode and expect the scene to have followed as soon
 * as the call returns, with no further frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Main/UserData.h"
#include "game/Map/GameMap.h"
#include "game/Map/MapConfigSO.h"
#include "game/Map/MapManager.h"
#include "game/Map/MapSpriteRenderer.h"
#include "game/RedDot/RedDotManager.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/ProfileFixture.h"

namespace Quillfen {
namespace {

// The shipped maps with a new profile's record, a game manager that spawns nothing, two bare grids, and
// the battlefield with each board somewhere of its own.
class GameMapTest : public coretest::CoreFixture, protected Quillfen::testing_profile::ShippedTables {
protected:
    // The table is loaded before MapManager is given its address, and the empty record is set only
    // once manager and profile both exist. Each board gets a position of its own, so a grid's
    // position alone tells which board it was placed on.
    GameMapTest() {
        AddNewProfile(engine::GameObject::Create("UserData"));
        RedDotManager::Reset();
        table.Load();
        auto& managers = engine::GameObject::Create("Managers");
        maps = &managers.AddComponent<MapManager>(&table);
        maps->SetData("");

        game = &engine::GameObject::Create("GameManager").AddComponent<GameManager>();
        game->SetEnabled(false);  // no level to spawn here
        game->playerGrid = &engine::GameObject::Create("PlayerGrid").AddComponent<Grid>();
        game->enemyGrid = &engine::GameObject::Create("EnemyGrid").AddComponent<Grid>();

        auto& root = engine::GameObject::Create("GameMap");
        normal = &engine::GameObject::Create("normalMap", &root.transform());
        pvp = &engine::GameObject::Create("pvpMap", &root.transform());
        battlefield = &root.AddComponent<GameMap>(
            GameMap::Parts{.normalMapSR = &normal->AddComponent<MapSpriteRenderer>(),
                           .normalMap = normal,
                           .pvpMap = pvp,
                           .normalUserBoard = &Board(*normal, {0, -0.5f}),
                           .normalEnemyBoard = &Board(*normal, {0, 0.5f}),
                           .pvpUserBoard = &Board(*pvp, {1, -2}),
                           .pvpEnemyBoard = &Board(*pvp, {-1, 2})});
        Quillfen::testing_main::CompleteMainScene();
    }
    // The world goes first, while the tables its components point to still exist. Left to
    // CoreFixture it would outlive them, since members and the ShippedTables base are destroyed
    // before that base.
    ~GameMapTest() override {
        world.reset();
        RedDotManager::Reset();
        UserData::OnCurLevelChanged.Clear();
        MapManager::OnCurMapIdChanged.Clear();
        MapManager::OnCheckedMapsStatus.Clear();
    }

    static engine::Transform& Board(engine::GameObject& battlefieldObject, engine::Vec2 at) {
        auto& board = engine::GameObject::Create("board", &battlefieldObject.transform());
        board.transform().SetPosition({at.x, at.y, 0});
        return board.transform();
    }
    // Returns the bare pointer because the tests compare pictures by identity: the renderer must
    // hold the very object the table row holds.
    const engine::SkeletonData* Shown() const {
        return normal->GetComponent<MapSpriteRenderer>()->Sprite().get();
    }
    // `mapId` must be in the table, as the row is used without a null check.
    const engine::SkeletonData* PictureOf(int mapId) const {
        return table.GetMapData(mapId)->mapSprite.get();
    }
    engine::Vec2 PlayerGridAt() const { return game->playerGrid->transform().Position().XY(); }
    engine::Vec2 EnemyGridAt() const { return game->enemyGrid->transform().Position().XY(); }

    // As a member it is already listening when the constructor body builds the scene, and still is
    // while the destructor body takes it down.
    coretest::CoreFixture::ErrorCatcher quiet;  // the bare grids have no cells
    MapConfigSO table;
    MapManager* maps = nullptr;
    GameManager* game = nullptr;
    GameMap* battlefield = nullptr;
    engine::GameObject* normal = nullptr;  // the battlefields the map switches between
    engine::GameObject* pvp = nullptr;
};

// A new record selects the seasonal map by itself, so that picture is expected before any
// selection is made.
TEST_F(GameMapTest, ShowsTheSavedMapFromTheStartAndFollowsTheSelection) {
    Frame();
    EXPECT_EQ(Shown(), PictureOf(MapManager::CHRISTMAS_MAP_ID));
    ASSERT_TRUE(maps->SetCurMapId(MapManager::DEFAULT_MAP_ID));
    EXPECT_EQ(Shown(), PictureOf(MapManager::DEFAULT_MAP_ID));
    // Without this, two maps sharing one picture would let the checks above pass even if the
    // battlefield never changed.
    EXPECT_NE(PictureOf(MapManager::DEFAULT_MAP_ID), PictureOf(MapManager::CHRISTMAS_MAP_ID));
}

TEST_F(GameMapTest, TheLadderHasItsOwnBattlefieldAndBoards) {
    game->GameMode.SetValue(EGameMode::PVP);  // already a ladder fight when the scene starts
    Frame();
    struct Case {
        EGameMode mode;
        bool pvp;
    };
    // The first row repeats the mode set before the frame. The later ones cross between the ladder
    // and each of the other three modes, so both directions are tried more than once and leftovers
    // of an earlier switch would show.
    const Case cases[] = {{EGameMode::PVP, true},   {EGameMode::Normal, false}, {EGameMode::PVP, true},
                          {EGameMode::Boss, false}, {EGameMode::PVP, true},     {EGameMode::Bonus, false}};
    for (const Case& c : cases) {
        game->GameMode.SetValue(c.mode);
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(pvp->ActiveSelf(), c.pvp);
        EXPECT_EQ(normal->ActiveSelf(), !c.pvp);
        EXPECT_EQ(PlayerGridAt(), (c.pvp ? engine::Vec2{1, -2} : engine::Vec2{0, -0.5f}));
        EXPECT_EQ(EnemyGridAt(), (c.pvp ? engine::Vec2{-1, 2} : engine::Vec2{0, 0.5f}));
    }
    // The normal battlefield keeps the selected picture while hidden.
    EXPECT_EQ(Shown(), PictureOf(MapManager::CHRISTMAS_MAP_ID));
}

}  // namespace
}  // namespace Quillfen
