/*
 * Starts the game twice over one data folder and checks that the map picked in the first run is
 * the one drawn in the second. The folder is declared outside both blocks and outlives both runs,
 * so the pick can come back through what the first run saved before its GameRun ended.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/Main/UserData.h"
#include "game/Map/MapConfigSO.h"
#include "game/Map/MapManager.h"
#include "game/Map/MapSpriteRenderer.h"
#include "tests/e2e/GameRun.h"

namespace Quillfen {
namespace {

using e2e::DataFolder;
using e2e::GameRun;

bool GameReady(GameRun& run) {
    return run.World().GetScene("Game") && !run.IsActive("UIRoot/AlwaysOnTop/LoadingUI");
}

// Pictures are compared by address, so equal means the very same loaded skeleton; null stands for
// a map object that isn't found.
const engine::SkeletonData* ShownPicture(GameRun& run) {
    engine::GameObject* normal = run.World().FindByPath("GameMap/normalMap");
    return normal ? normal->GetComponent<MapSpriteRenderer>()->Sprite().get() : nullptr;
}

const engine::SkeletonData* PictureOf(int mapId) {
    return MapManager::I()->GetMapConfigSO()->GetMapData(mapId)->mapSprite.get();
}

// The whole game: a new profile fights on the seasonal map, and the player's own pick is what the
// battlefield shows after the next start.
TEST(MapRun, TheBattlefieldShowsTheSelectedMapAcrossRuns) {
    DataFolder data;
    {
        GameRun run(data);
        ASSERT_TRUE(run.RunUntil([&] { return GameReady(run); }));
        ASSERT_TRUE(MapManager::IsSingletonAlive());
        EXPECT_EQ(ShownPicture(run), PictureOf(MapManager::CHRISTMAS_MAP_ID));
        // The picture has to follow at once: no frame runs between the pick and the next check.
        ASSERT_TRUE(MapManager::I()->SetCurMapId(MapManager::DEFAULT_MAP_ID));
        EXPECT_EQ(ShownPicture(run), PictureOf(MapManager::DEFAULT_MAP_ID));
        run.Quit();  // quitting saves
    }
    {
        GameRun run(data);
        ASSERT_TRUE(run.RunUntil([&] { return GameReady(run); }));
        EXPECT_EQ(MapManager::I()->CurMapId(), MapManager::DEFAULT_MAP_ID);
        EXPECT_EQ(ShownPicture(run), PictureOf(MapManager::DEFAULT_MAP_ID));
    }
}

}  // namespace
}  // namespace Quillfen
