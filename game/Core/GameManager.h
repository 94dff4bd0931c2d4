#pragma once

#include <functional>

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
    // The home screen is up: no fight runs (from a battle's start until its result screen has brought
    // the game home) and no fade covers the board.
    bool IsHomeScreenUp() const;
    // A reward whose ad answered late (after its popup went, perhaps into a fight) must not change a
    // fight: what it brings runs now when the home screen is up, else once it is. With `setsUpArmy` it
    // also waits while a boss or ladder army stands ready at home for its fight, which its own army
    // would take the place of. Without a game scene no fight can run, and it runs at once.
    static void RunOnHomeScreen(std::function<void()> action, bool setsUpArmy = false);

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
