#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/Observer/ObservableValue.h"
#include "framework/Singleton/SingletonMono.h"
#include "game/Core/EGameMode.h"
#include "game/Core/EGameState.h"

namespace Quillfen {

class Grid;

// Holds the phase of play and the kind of fight, owns the two boards and fills the enemy board.
// Every screen and every unit reads the state and the mode from here.
class GameManager : public Oxbrace::SingletonMono<GameManager> {
public:
    // Raised after each enemy army is spawned, with the mode of that army.
    static inline engine::Event<EGameMode> OnSpawnedEnemy;

    engine::Ref<Grid> playerGrid;
    engine::Ref<Grid> enemyGrid;

    Oxbrace::ObservableValue<EGameState> GameState{EGameState::Home};
    Oxbrace::ObservableValue<EGameMode> GameMode{EGameMode::Normal};
    // The mode of the fight set up before the current one; every spawn copies GameMode here first.
    Oxbrace::ObservableValue<EGameMode> LastGameMode{EGameMode::Normal};
    // Multiplies the hit points and attack of the enemy army being spawned.
    float EnemyStatScale = 1.0f;
};

}  // namespace Quillfen
