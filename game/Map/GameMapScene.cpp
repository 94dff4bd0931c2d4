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
    board.transform().SetLocalPosition({0, y, 0});
    return board.transform();
}

}  // namespace

GameObject& GameMapScene::Build() {
    GameObject& root = GameObject::Create("GameMap");
    auto& map = root.AddComponent<Quillfen::GameMap>();

    GameObject& normal = GameObject::Create("normalMap", &root.transform());
    map._normalMap = &normal;
    map._normalMapSR = &Picture(normal);  // the picture comes from the selected map when the scene starts
    map._normalUserBoard = &Board(normal, "normalUserBoard", 0);
    map._normalEnemyBoard = &Board(normal, "normalEnemyBoard", 0);

    GameObject& pvp = GameObject::Create("pvpMap", &root.transform());
    map._pvpMap = &pvp;
    Picture(pvp).SetSprite(SkeletonDataLoader::Load(ARENA_LOOK));
    map._pvpUserBoard = &Board(pvp, "pvpUserBoard", -PVP_BOARD_SHIFT);
    map._pvpEnemyBoard = &Board(pvp, "pvpEnemyBoard", PVP_BOARD_SHIFT);
    pvp.SetActive(false);
    return root;
}

}  // namespace Quillfen
