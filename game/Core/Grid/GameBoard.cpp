/*
 * Builds the battle field in code, from plain shapes and without assets. GameBoard::Build makes
 * the ground and then each board; Grid::Build makes the cells in index order, and Slot::Build
 * makes one cell with its child objects and hands them to the Slot through Parts. The cell index
 * ties it together: row and column, and from them position and tile colour, are worked out from
 * it. Sorting orders stack the background layer from the ground at -10 up to the highlight at 3.
 */
#include "game/Core/Grid/GameBoard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ShapeRenderer.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/Slot.h"
#include "game/Main/GameLayers.h"

namespace Quillfen {

namespace {

using namespace engine;

constexpr Vec2 TILE_SIZE{1.26f, 1.16f};
constexpr const char* BACKGROUND_LAYER = "Background";

ShapeRenderer& AddShape(GameObject& go, EShape shape, Vec2 size, Color color, const char* layer, int order) {
    auto& r = go.AddComponent<ShapeRenderer>();
    r.shape = shape;
    r.size = size;
    r.color = color;
    r.sortingLayerName = layer;
    r.sortingOrder = order;
    return r;
}

// Nothing is emitted until the burst is played. Particles fade to the same colour at zero alpha,
// and the cap of 32 has room for one burst of 24 but not for two at once.
ParticleBurst& MergeBurst(GameObject& go, Color color) {
    auto& burst = go.AddComponent<ParticleBurst>();
    burst.burstCount = 24;
    burst.maxParticles = 32;
    burst.lifetime = 0.7f;
    burst.startSpeedMin = 1.5f;
    burst.startSpeedMax = 3.5f;
    burst.gravity = {0, -2};
    burst.startSize = 0.16f;
    burst.endSize = 0.03f;
    burst.startColor = color;
    burst.endColor = color.WithAlpha(0);
    burst.emitRadius = 0.3f;
    burst.playOnEnable = false;
    burst.sortingLayerName = "Effect";
    return burst;
}

// A marker ring on the ground of a cell whose unit has a merge partner.
GameObject& MergeableMarker(Transform& cell, const char* name, Color color) {
    GameObject& marker = GameObject::Create(name, &cell);
    marker.transform().SetLocalPosition({0, GameBoard::FEET_Y, 0});
    // Order 2 draws the ring over the tile (1) and under the highlight frame (3).
    auto& ring = AddShape(marker, EShape::Circle, {1.0f, 1.0f}, color, BACKGROUND_LAYER, 2);
    ring.filled = false;
    ring.thickness = 4;
    marker.SetActive(false);
    return marker;
}

}  // namespace

// Cells are numbered along the front row first. With five columns, index 7 is row 1, column 2: the
// middle column, centred 2.9 units from the middle line.
Slot& Slot::Build(Transform& board, int index, bool isPlayer) {
    int row = index / Quillfen::Grid::MAX_COLUMN_COUNT;
    int column = index % Quillfen::Grid::MAX_COLUMN_COUNT;
    GameObject& cell = GameObject::Create("Slot" + std::to_string(index), &board);
    cell.transform().SetPosition({GameBoard::CellX(column), GameBoard::CellY(isPlayer, row), 0});
    cell.SetLayer(Quillfen::GameLayers::SLOT);
    cell.AddComponent<BoxCollider2D>().size = TILE_SIZE;
    // Row plus column changes by one between neighbours, so tiles that share a side differ in
    // shade.
    bool light = (row + column) % 2 == 0;
    Color tile = isPlayer ? (light ? Color::FromBytes(74, 98, 140) : Color::FromBytes(66, 88, 128))
                          : (light ? Color::FromBytes(132, 78, 82) : Color::FromBytes(120, 70, 76));
    AddShape(cell, EShape::Rectangle, TILE_SIZE, tile, BACKGROUND_LAYER, 1);
    Slot::Parts parts;

    GameObject& highlight = GameObject::Create("highlight", &cell.transform());
    // The frame is 0.03 units inside the tile on each side.
    auto& edge = AddShape(highlight, EShape::Rectangle, {TILE_SIZE.x - 0.06f, TILE_SIZE.y - 0.06f},
                          Color::FromBytes(255, 214, 90), BACKGROUND_LAYER, 3);
    edge.filled = false;
    edge.thickness = 5;
    highlight.SetActive(false);
    parts.highlight = &highlight;
    parts.meleeMergeableVFX =
        &MergeableMarker(cell.transform(), "meleeMergeableVFX", Color::FromBytes(255, 150, 60));
    parts.rangerMergeableVFX =
        &MergeableMarker(cell.transform(), "rangerMergeableVFX", Color::FromBytes(90, 220, 255));

    GameObject& meleeMerge = GameObject::Create("meleeMergeVFX", &cell.transform());
    parts.meleeMergeVFX = &MergeBurst(meleeMerge, Color::FromBytes(255, 180, 80));
    GameObject& rangedMerge = GameObject::Create("rangedMergeVFX", &cell.transform());
    parts.rangedMergeVFX = &MergeBurst(rangedMerge, Color::FromBytes(120, 230, 255));

    GameObject& container = GameObject::Create("unitContainer", &cell.transform());
    container.transform().SetLocalPosition({0, GameBoard::FEET_Y, 0});
    parts.unitContainer = &container.transform();
    // Added last, because the Slot is constructed from Parts and needs its children to exist by
    // then.
    return cell.AddComponent<Slot>(parts);
}

Grid& Grid::Build(const char* name, bool isPlayer) {
    GameObject& board = GameObject::Create(name);
    Grid::Parts parts{.isPlayer = isPlayer};
    // The order matters: Grid::Awake works out each cell's row and column from its place in this
    // list, and that must agree with where Slot::Build put it.
    for (int i = 0; i < Grid::SLOT_COUNT; ++i)
        parts.slots.push_back(&Slot::Build(board.transform(), i, isPlayer));
    return board.AddComponent<Grid>(parts);
}

float GameBoard::CellX(int column) {
    // Centres the columns on x = 0. With five columns, column 0 is at -2.72, column 2 at 0 and
    // column 4 at 2.72. Dividing by 2.0f keeps the half step an even count would need.
    return (static_cast<float>(column) - (Quillfen::Grid::MAX_COLUMN_COUNT - 1) / 2.0f) * COLUMN_STEP;
}

float GameBoard::CellY(bool isPlayer, int row) {
    // The boards mirror each other: row 0 lies at 1.6 and row 2 at 4.2 from the middle line,
    // negative for the player.
    float fromMiddle = FRONT_ROW_Y + static_cast<float>(row) * ROW_STEP;
    return isPlayer ? -fromMiddle : fromMiddle;
}

GameBoard::Boards GameBoard::Build() {
    GameObject& ground = GameObject::Create("Ground");
    // Two units taller than the 16 that a camera of size 8 shows, so the ground runs past the top
    // and bottom edges.
    AddShape(ground, EShape::Rectangle, {12, 18}, Color::FromBytes(58, 84, 62), BACKGROUND_LAYER, -10);
    GameObject& middle = GameObject::Create("middleLine", &ground.transform());
    AddShape(middle, EShape::Rectangle, {10, 0.08f}, Color::FromBytes(90, 120, 92), BACKGROUND_LAYER, -9);

    Boards boards;
    boards.enemyGrid = &Grid::Build("EnemyGrid", false);
    boards.playerGrid = &Grid::Build("PlayerGrid", true);
    return boards;
}

}  // namespace Quillfen
