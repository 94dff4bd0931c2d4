/*
 * Builds the GameMap object tree in code: a root with two battlefield children, each carrying a
 * picture renderer and two board objects that mark positions. Pointers to these are gathered in
 * Parts and handed to the GameMap component, which later fills in the normal picture and chooses
 * which battlefield shows.
 */
#include "game/Map/GameMapScene.h"

#include "engine/anim/SkeletonDataLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Map/GameMap.h"
#include "game/Map/MapSpriteRenderer.h"

namespace Quillfen {

namespace {

using namespace engine;

constexpr const char* BACKGROUND_LAYER = "Background";

Quillfen::MapSpriteRenderer& Picture(GameObject& go) {
    auto& picture = go.AddComponent<Quillfen::MapSpriteRenderer>();
    picture.sortingLayerName = BACKGROUND_LAYER;
    picture.sortingOrder = GameMapScene::SORTING_ORDER;
    return picture;
}

Transform& Board(GameObject& battlefield, const char* name, float y) {
    GameObject& board = GameObject::Create(name, &battlefield.transform());
    // Relative to the battlefield, so a y of -0.2 sets the arena's user board below its origin.
    board.transform().SetLocalPosition({0, y, 0});
    return board.transform();
}

}  // namespace

GameObject& GameMap::Build() {
    GameObject& root = GameObject::Create("GameMap");
    GameMap::Parts parts;

    GameObject& normal = GameObject::Create("normalMap", &root.transform());
    parts.normalMap = &normal;
    parts.normalMapSR = &Picture(normal);  // the picture comes from the selected map when the scene starts
    parts.normalUserBoard = &Board(normal, "normalUserBoard", 0);
    parts.normalEnemyBoard = &Board(normal, "normalEnemyBoard", 0);

    GameObject& pvp = GameObject::Create("pvpMap", &root.transform());
    parts.pvpMap = &pvp;
    Picture(pvp).SetSprite(SkeletonDataLoader::Load(GameMapScene::ARENA_LOOK));
    parts.pvpUserBoard = &Board(pvp, "pvpUserBoard", -GameMapScene::PVP_BOARD_SHIFT);
    parts.pvpEnemyBoard = &Board(pvp, "pvpEnemyBoard", GameMapScene::PVP_BOARD_SHIFT);
    // Hidden until GameMap::ApplyMode finds the mode to be PVP.
    pvp.SetActive(false);
    // Parts must be complete here: the constructor copies its pointers, and the struct itself ends
    // with this function.
    root.AddComponent<GameMap>(parts);
    return root;
}

}  // namespace Quillfen
