#pragma once

#include <stdexcept>

#include "framework/Sound/SoundManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/GridData.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/PlayerController.h"
#include "game/Core/TutorialManager.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"

namespace e2e {

// The loudest battle a player meets, set up on the home screen of a running game: a full board of
// level-4 units, melee in front, against one of the last levels' armies, a little stronger, so that
// every unit strikes or shoots for many seconds and hits land together all the time. The music
// is off, as a player listening to the fight would have it. The tutorial is marked done, so the army
// and the board come back from the save to the home menu of the next start.
inline void ArrangeTheLoudestBattle() {
    using namespace Quillfen;
    constexpr int LEVEL = 62;  // shown as 63
    const UnitConfigSO* units = MainManager::I() ? MainManager::I()->unitConfigSO : nullptr;
    GameManager* game = GameManager::I();
    if (!units || !game || !game->playerGrid || !PlayerController::I() || !UserData::I())
        throw std::logic_error("ArrangeTheLoudestBattle: the game scene is not up");
    TutorialManager::I()->SetTutorialStep(ETutorialStep::Completed);
    Oxbrace::SoundManager::I()->SetMusicStatus(false);
    UserData::I()->SetCurLevel(LEVEL);
    game->playerGrid->DestroyUnits();
    const auto& cells = game->playerGrid->Slots();
    for (int cell = 0; cell < Grid::SLOT_COUNT; ++cell) {
        const UnitData* row = units->GetUnitData(cell < Grid::MAX_COLUMN_COUNT ? "K4" : "V4");
        if (!row) throw std::logic_error("ArrangeTheLoudestBattle: the unit table has no K6 or V6");
        PlayerController::I()->SpawnPlayerUnit(*row, cells[static_cast<size_t>(cell)].Get());
    }
    game->SpawnLevel();
    game->EnemyStatScale = 1;
    const auto army = GridData::Create(*units, "K4,K4,K4,K4,K4 V4,V4,V4,V4,V4 V4,V4,V4,V4,V4");
    if (!army) throw std::logic_error("ArrangeTheLoudestBattle: the unit table has no K4 or V4");
    game->enemyGrid->SpawnUnits(*army);
}

}  // namespace e2e
