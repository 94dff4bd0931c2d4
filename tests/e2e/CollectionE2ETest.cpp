/*
 * Drives the collection popup by clicks and checks a map choice at three places: the map manager's
 * current id, the popup's own selection marks, and the picture on the battlefield. Battlefield and
 * PictureOf both give the address of skeleton data, so comparing them asks whether the map's
 * renderer holds the very object that the map's config holds.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "framework/UI/UIManager.h"
#include "game/Core/GameManager.h"
#include "game/Main/Define.h"
#include "game/Map/MapConfigSO.h"
#include "game/Map/MapManager.h"
#include "game/Map/MapSpriteRenderer.h"
#include "tests/e2e/GamePlayer.h"

namespace {

using Quillfen::EGameState;
using Quillfen::MapManager;
using UIName = Quillfen::Define::UIName;

const std::string MENU = "UIRoot/Menu/GameMenu/buttonGroup";
const std::string CARD = "UIRoot/Popup/MyCollectionPopup/card";

// Gives null when the world has no normalMap object, so a missing battlefield fails the comparison
// with a map's picture.
const engine::SkeletonData* Battlefield(e2e::GameRun& run) {
    engine::GameObject* normal = run.World().FindByPath("GameMap/normalMap");
    return normal ? normal->GetComponent<Quillfen::MapSpriteRenderer>()->Sprite().get() : nullptr;
}

const engine::SkeletonData* PictureOf(int mapId) {
    return MapManager::I()->GetMapConfigSO()->GetMapData(mapId)->mapSprite.get();
}

// From the home menu's Units button: the collection opens on the ranged units, the Maps tab offers
// the starting meadow beside the seasonal map in use, picking it moves the selection, and the next
// fight is fought on the meadow.
TEST(CollectionE2E, TheUnitsButtonPicksTheMapTheNextFightIsFoughtOn) {
    e2e::DataFolder data;
    e2e::GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    auto& ui = *Oxbrace::UIManager::I();
    // The run must start on the seasonal map; if the meadow were already in use, picking it would
    // prove nothing.
    ASSERT_EQ(MapManager::I()->CurMapId(), MapManager::CHRISTMAS_MAP_ID);
    EXPECT_EQ(Battlefield(run), PictureOf(MapManager::CHRISTMAS_MAP_ID));

    player.Click(MENU + "/myCollectionButton");
    ASSERT_TRUE(ui.IsSpecificViewShown(UIName::MY_COLLECTION_POPUP));
    EXPECT_TRUE(run.IsActive(CARD + "/rangerScroll/content/V1"));
    player.Click(CARD + "/mapTabButton");
    EXPECT_TRUE(run.IsActive(CARD + "/mapScroll/content/map6/selectedGroup"));
    player.Click(CARD + "/mapScroll/content/map1/unlockGroup/selectButton");
    EXPECT_EQ(MapManager::I()->CurMapId(), MapManager::DEFAULT_MAP_ID);
    EXPECT_TRUE(run.IsActive(CARD + "/mapScroll/content/map1/selectedGroup"));
    EXPECT_FALSE(run.IsActive(CARD + "/mapScroll/content/map6/selectedGroup"));

    player.Click(CARD + "/closeButton");
    // The popup takes some frames to close, and the start button beneath it is clicked only once
    // it is gone.
    ASSERT_TRUE(run.RunUntil([&] { return !ui.IsSpecificViewShown(UIName::MY_COLLECTION_POPUP); }, 120));
    player.Click(MENU + "/startButton");
    ASSERT_NE(Quillfen::GameManager::I()->GameState.Value(), EGameState::Home) << "the battle did not start";
    EXPECT_EQ(Battlefield(run), PictureOf(MapManager::DEFAULT_MAP_ID));
}

}  // namespace
