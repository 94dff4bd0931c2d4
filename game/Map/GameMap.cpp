/*
 * Shows one of two battlefields and keeps the player's and the enemy's grids on its boards. Start
 * subscribes to map selection and game mode changes and also applies the current value of each. A
 * map change swaps the picture of the normal battlefield alone, while a mode change toggles the
 * two battlefields and moves the grids. OnDestroy removes both listeners.
 */
#include "game/Map/GameMap.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Map/MapConfigSO.h"
#include "game/Map/MapManager.h"
#include "game/Map/MapSpriteRenderer.h"

namespace Quillfen {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void MoveOnto(const engine::Ref<Grid>& grid, const engine::Ref<engine::Transform>& board) {
    // The position is copied once and the grid is not parented to the board, so every mode change
    // has to call this again.
    if (grid && board) grid->transform().SetPosition(board->Position());
}

}  // namespace

GameMap::GameMap(const Parts& parts)
    : _normalMapSR(parts.normalMapSR),
      _normalMap(parts.normalMap),
      _pvpMap(parts.pvpMap),
      _normalUserBoard(parts.normalUserBoard),
      _normalEnemyBoard(parts.normalEnemyBoard),
      _pvpUserBoard(parts.pvpUserBoard),
      _pvpEnemyBoard(parts.pvpEnemyBoard) {}

void GameMap::Start() {
    if (!_mapSubscribed) {
        _mapKey = MapManager::OnCurMapIdChanged.Add(this, &GameMap::MapManager_OnCurMapIdChanged);
        _mapSubscribed = true;
    }
    // MapManager can set the saved map while loading without raising the event, so the picture has
    // to be fetched here once.
    ApplyCurrentMap();
    if (!_modeSubscribed) {
        GameManager& game = *GameManager::I();
        _modeKey = game.GameMode.OnValueChanged.Add(this, &GameMap::GameManager_OnGameModeChanged);
        _modeSubscribed = true;
        ApplyMode(game.GameMode.Value());
    }
}

void GameMap::OnDestroy() {
    if (_mapSubscribed) {
        MapManager::OnCurMapIdChanged.Remove(_mapKey);
        _mapSubscribed = false;
    }
    // The mode event belongs to the GameManager instance, which may be gone by now; the map event
    // is static and needs no such check.
    if (_modeSubscribed && GameManager::IsSingletonAlive())
        GameManager::I()->GameMode.OnValueChanged.Remove(_modeKey);
    _modeSubscribed = false;
}

// The saved selection is read again rather than trusting the event's argument.
void GameMap::MapManager_OnCurMapIdChanged(int) {
    ApplyCurrentMap();
}

void GameMap::GameManager_OnGameModeChanged(EGameMode mode) {
    ApplyMode(mode);
}

void GameMap::ApplyCurrentMap() {
    const MapManager& maps = *MapManager::I();
    if (!_normalMapSR) return;
    const MapConfigSO* table = maps.GetMapConfigSO();
    const MapData* row = table ? table->GetMapData(maps.CurMapId()) : nullptr;
    if (!row) {
        // The picture shown stays: a blank battlefield is worse than the previous one.
        engine::Debug::LogError("GameMap: no map row for id " + std::to_string(maps.CurMapId()));
        return;
    }
    _normalMapSR->SetSprite(row->mapSprite);
}

// With the offsets from Build, PVP puts the player grid 0.2 below the arena's origin and the enemy
// grid 0.2 above it; in any other mode both go to the normal battlefield's origin.
void GameMap::ApplyMode(EGameMode mode) {
    bool pvp = mode == EGameMode::PVP;
    SetActive(_pvpMap, pvp);
    SetActive(_normalMap, !pvp);
    const GameManager& game = *GameManager::I();
    MoveOnto(game.playerGrid, pvp ? _pvpUserBoard : _normalUserBoard);
    MoveOnto(game.enemyGrid, pvp ? _pvpEnemyBoard : _normalEnemyBoard);
}

}  // namespace Quillfen
