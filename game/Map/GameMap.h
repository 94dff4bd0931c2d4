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
    // --- set in the scene
    engine::Ref<MapSpriteRenderer> _normalMapSR;
    engine::Ref<engine::GameObject> _normalMap;
    engine::Ref<engine::GameObject> _pvpMap;
    engine::Ref<engine::Transform> _normalUserBoard;
    engine::Ref<engine::Transform> _normalEnemyBoard;
    engine::Ref<engine::Transform> _pvpUserBoard;
    engine::Ref<engine::Transform> _pvpEnemyBoard;

protected:
    void Start() override;
    void OnDestroy() override;

private:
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
