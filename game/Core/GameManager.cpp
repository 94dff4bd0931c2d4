/*
 * Each fight reaches the enemy board by one path: the public spawn methods choose a mode, a stat
 * scale and a layout, and SpawnEnemies stores the first two, fills the board and raises
 * OnSpawnedEnemy. Only SpawnLevel also writes GameState. RunOnHomeScreen holds back late actions
 * by checking that state and mode until both allow them.
 */
#include "game/Core/GameManager.h"

#include <stdexcept>
#include <string>

#include "framework/Extensions/DelayExtension.h"
#include "framework/UI/UIManager.h"
#include "game/Core/BonusLevelData.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Core/TutorialManager.h"
#include "game/Main/Define.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"

namespace Quillfen {

// The unit table's index is built when the tables load, before any scene starts.
void GameManager::Start() {
    SpawnLevel();
    bool tutorialDone = TutorialManager::I()->IsCompleted();
    Oxbrace::UIManager::I()->Open(tutorialDone ? Define::UIName::GAME_MENU
                                               : Define::UIName::GAME_TUTORIAL_MENU);
}

const LevelConfigSO& GameManager::Levels() const {
    if (MainManager::I()->levelConfigSO) return *MainManager::I()->levelConfigSO;
    throw std::logic_error("GameManager: no level table to spawn a level from");
}

void GameManager::SpawnLevel() {
    GameState.SetValue(EGameState::Home);
    int level = UserData::I()->CurLevel();
    const LevelData* row = Levels().GetLevelData(level);
    // Checked before SpawnEnemies, so on a throw the mode, the scale and the army on the board are
    // still those of the previous fight.
    if (!row)
        throw std::logic_error("GameManager: the level table has no row for level " + std::to_string(level) +
                               " (" + std::to_string(Levels().LevelCount()) + " rows)");
    SpawnEnemies(EGameMode::Normal, row->statScale, row->enemyGridData);
}

bool GameManager::IsHomeScreenUp() const {
    if (GameState.Value() != EGameState::Home) return false;
    return !Oxbrace::UIManager::I()->IsSpecificViewShown(Define::UIName::FADER_UI);
}

void GameManager::RunOnHomeScreen(std::function<void()> action, bool setsUpArmy) {
    GameManager& game = *I();
    // The wait is the game manager's routine, so it never outlives it.
    auto ready = [&game, setsUpArmy] {
        // Read anew at each check, since an army may be set up or replaced during the wait. Normal
        // and Bonus armies do not hold the action back.
        const EGameMode mode = game.GameMode.Value();
        return game.IsHomeScreenUp() && (!setsUpArmy || (mode != EGameMode::Boss && mode != EGameMode::PVP));
    };
    if (ready()) {
        action();
        return;
    }
    Oxbrace::DelayExtension::InvokeDelayUntil(game, std::move(ready), std::move(action));
}

void GameManager::SpawnBoss(const BossModeData& bossModeData) {
    // Stored before the spawn, so listeners of OnSpawnedEnemy already read the new boss row.
    CurBossModeData = bossModeData;
    SpawnEnemies(EGameMode::Boss, 1, bossModeData.enemyGridData);
}

void GameManager::SpawnPVP(const GridData& enemyGridData) {
    SpawnEnemies(EGameMode::PVP, 1, enemyGridData);
}

void GameManager::SpawnBonus(const BonusLevelData& bonusLevelData) {
    SpawnEnemies(EGameMode::Bonus, bonusLevelData.statScale, bonusLevelData.enemyGridData);
}

// The scale is set before the units are made: each enemy reads it as it is prepared.
void GameManager::SpawnEnemies(EGameMode mode, float statScale, const GridData& enemyGridData) {
    // Must come before GameMode is overwritten. Going from Normal to Boss leaves Normal here; a
    // second boss in a row leaves Boss.
    LastGameMode.SetValue(GameMode.Value());
    GameMode.SetValue(mode);
    EnemyStatScale = statScale;
    if (Grid* grid = enemyGrid.Get()) grid->SpawnUnits(enemyGridData);
    // Raised last, so listeners find mode, scale and army in place. It is raised even when there
    // is no enemy grid to fill.
    OnSpawnedEnemy.Invoke(GameMode.Value());
}

}  // namespace Quillfen
