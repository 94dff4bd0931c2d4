#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Core/EGameMode.h"

namespace Quillfen {

class MapSpriteRenderer;

// The battlefield: the selected map's picture behind the boards, or the ladder's own battlefield in a
// ladder fight, with both grids standing on the boards of whichever battlefield shows.
class GameMap : public engine::Component {
public:
    // The battlefields behind the boards: the selected map's picture and the ladder's arena, each with the
    // places of its two boards.
    static engine::GameObject& Build();

    // The two battlefields, the selected map's picture and the places of each battlefield's boards.
    struct Parts {
        MapSpriteRenderer* normalMapSR = nullptr;
        engine::GameObject* normalMap = nullptr;
        engine::GameObject* pvpMap = nullptr;
        engine::Transform* normalUserBoard = nullptr;
        engine::Transform* normalEnemyBoard = nullptr;
        engine::Transform* pvpUserBoard = nullptr;
        engine::Transform* pvpEnemyBoard = nullptr;
    };

    GameMap() = default;
    explicit GameMap(const Parts& parts);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // --- set in the scene
    engine::Ref<MapSpriteRenderer> _normalMapSR;
    engine::Ref<engine::GameObject> _normalMap;
    engine::Ref<engine::GameObject> _pvpMap;
    engine::Ref<engine::Transform> _normalUserBoard;
    engine::Ref<engine::Transform> _normalEnemyBoard;
    engine::Ref<engine::Transform> _pvpUserBoard;
    engine::Ref<engine::Transform> _pvpEnemyBoard;

    void MapManager_OnCurMapIdChanged(int mapId);
    void GameManager_OnGameModeChanged(EGameMode mode);
    void ApplyCurrentMap();
    void ApplyMode(EGameMode mode);

    bool _mapSubscribed = false;
    bool _modeSubscribed = false;
    engine::ListenerKey _mapKey;
    engine::ListenerKey _modeKey;
};

}  // namespace Quillfen
