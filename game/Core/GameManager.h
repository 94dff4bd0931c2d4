#pragma once

#include "engine/core/Ref.h"
#include "engine/core/StaticEvent.h"
#include "framework/Observer/ObservableValue.h"
#include "framework/Singleton/SingletonMono.h"
#include "game/Core/BossModeData.h"
#include "game/Core/EGameMode.h"
#include "game/Core/EGameState.h"

namespace Quillfen {

struct BonusLevelData;
class GridData;
class Grid;
class LevelConfigSO;

// Holds the phase of play and the kind of fight, owns the two boards and fills the enemy board.
// Every screen and every unit reads the state and the mode from here.
class GameManager : public Oxbrace::SingletonMono<GameManager> {
public:
    // Raised after each enemy army is spawned, with the mode of that army.
    static inline engine::StaticEvent<EGameMode> OnSpawnedEnemy;

    engine::Ref<Grid> playerGrid;
    engine::Ref<Grid> enemyGrid;

    // The row of the last boss fight set up; it stays set after the fight.
    BossModeData CurBossModeData;
    Oxbrace::ObservableValue<EGameState> GameState{EGameState::Home};
    Oxbrace::ObservableValue<EGameMode> GameMode{EGameMode::Normal};
    // The mode of the fight set up before the current one; every spawn copies GameMode here first.
    Oxbrace::ObservableValue<EGameMode> LastGameMode{EGameMode::Normal};
    // Multiplies the hit points and attack of the enemy army being spawned.
    float EnemyStatScale = 1.0f;

    // Home with the profile's campaign level: state, modes, scale, the level's army, then the event.
    // Throws std::logic_error when the level table has no row for the level.
    void SpawnLevel();
    // The three special fights are set up at home and leave the state as it is.
    void SpawnBoss(const BossModeData& bossModeData);
    void SpawnPVP(const GridData& enemyGridData);
    void SpawnBonus(const BonusLevelData& bonusLevelData);

protected:
    void Start() override;

private:
    void SpawnEnemies(EGameMode mode, float statScale, const GridData& enemyGridData);
    const LevelConfigSO& Levels() const;
};

}  // namespace Quillfen
