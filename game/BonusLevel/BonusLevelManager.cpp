/*
 * Sets up the next bonus fight and adds up coins as its enemies fall. Play defers to the home
 * screen, then SetUpFight spawns the army, fixes the coins per enemy, moves the saved index on and
 * starts listening. Each enemy death adds the same share until a win, a loss or a change to
 * another mode ends the counting.
 */
#include "game/BonusLevel/BonusLevelManager.h"

#include <limits>
#include <stdexcept>

#include "engine/json/Json.h"
#include "framework/Save/SaveLoadReport.h"
#include "game/BonusLevel/BonusLevelConfigSO.h"
#include "game/Core/GameManager.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Core/Unit/PooledEffect.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/UserData.h"

namespace Quillfen {

BonusLevelManager::BonusLevelManager(const Parts& parts)
    : _bonusLevelConfigSO(parts.bonusLevelConfigSO), _blastCoinVfxPf(parts.blastCoinVfxPf) {}

void BonusLevelManager::SetBonusLevelIndex(int value) {
    if (_saveData.bonusLevelIndex == value) return;
    _saveData.bonusLevelIndex = value;
    MarkChanged();
}

void BonusLevelManager::SetCurCoinBonus(int value) {
    if (_curBonus == value) return;
    _curBonus = value;
    OnCurCoinBunusChanged(value);
}

bool BonusLevelManager::IsShowBonusLevel() const {
    int level = UserData::I()->CurLevel();
    // lastNormalLevel starts at 0, a level that never passes the first test, so a fresh save holds
    // back no fight.
    return (level + 1) % 4 == 0 && level != _saveData.lastNormalLevel;
}

int BonusLevelManager::BonusPerUnit(int winCoin, int unitCount) {
    if (unitCount <= 0) return 0;
    // Doubling before dividing loses less to rounding: 55 coins and 10 units give 110 / 10 = 11,
    // not 2 * 5 = 10.
    return 2 * winCoin / unitCount;
}

void BonusLevelManager::Play() {
    if (!_bonusLevelConfigSO) throw std::logic_error("BonusLevelManager: no bonus level table is set");
    // The callback may run much later, so both objects are held by Ref and checked again before
    // use.
    engine::Ref<BonusLevelManager> self(this);
    engine::Ref<GameManager> gameRef(&*GameManager::I());
    GameManager::RunOnHomeScreen(
        [self, gameRef] {
            if (self && gameRef) self->SetUpFight(*gameRef);
        },
        true);
}

void BonusLevelManager::SetUpFight(GameManager& game) {
    const BonusLevelData& row = _bonusLevelConfigSO->GetLevelBonusData(_saveData.bonusLevelIndex);
    StopCounting();  // a fight set up before and never fought must not count into this one
    game.SpawnBonus(row);
    SetCurCoinBonus(0);
    _bonusPerUnit =
        BonusPerUnit(CoinCalculator::GetWinCoin(), static_cast<int>(row.enemyGridData.slotUnitDic.Count()));
    // Noted when the fight is set up, not when it is won, so a lost bonus fight is not offered
    // again at the same level.
    _saveData.lastNormalLevel = UserData::I()->CurLevel();
    MarkChanged();
    SetBonusLevelIndex(_saveData.bonusLevelIndex + 1);
    // Comes last, so no death is counted at the previous fight's rate.
    StartCounting(game);
}

void BonusLevelManager::StartCounting(GameManager& game) {
    _diedKey = BaseUnit::OnDied.Add(this, &BonusLevelManager::BaseUnit_OnDied);
    _stateKey = game.GameState.OnValueChanged.Add(this, &BonusLevelManager::GameState_OnValueChanged);
    _modeKey = game.GameMode.OnValueChanged.Add(this, &BonusLevelManager::GameMode_OnValueChanged);
    _countingGame = &game;
    _counting = true;
}

void BonusLevelManager::StopCounting() {
    // Several paths end the counting, so a repeated call has to do nothing.
    if (!_counting) return;
    BaseUnit::OnDied.Remove(_diedKey);
    // The state and mode events belong to the game and are gone with it; the death event is static
    // and is removed either way.
    if (GameManager* game = _countingGame.Get()) {
        game->GameState.OnValueChanged.Remove(_stateKey);
        game->GameMode.OnValueChanged.Remove(_modeKey);
    }
    _countingGame = nullptr;
    _counting = false;
}

void BonusLevelManager::BaseUnit_OnDied(BaseUnit& unit) {
    if (unit.IsPlayer()) return;
    if (_blastCoinVfxPf) PooledEffect::Spawn(*_blastCoinVfxPf, unit.GetCenterPos());
    SetCurCoinBonus(_curBonus + _bonusPerUnit);
}

void BonusLevelManager::GameState_OnValueChanged(EGameState state) {
    // This removes the handler from the event that is calling it, so the event must allow removal
    // during a call.
    if (state == EGameState::Win || state == EGameState::Lose) StopCounting();
}

// Another army set up in place of the bonus one, before its fight ended or even began: the deaths that
// follow belong to another fight.
void BonusLevelManager::GameMode_OnValueChanged(EGameMode mode) {
    // A change to Bonus does not stop the counting here; SetUpFight does that itself before it
    // spawns a new army.
    if (mode != EGameMode::Bonus) StopCounting();
}

void BonusLevelManager::OnSetData(bool) {
    // The rows repeat from the index on; below 0 there is no row to play.
    if (Oxbrace::SaveLoadReport::Clamp(SAVE_KEY, "bonusLevelIndex", _saveData.bonusLevelIndex, 0,
                                       std::numeric_limits<int>::max()))
        MarkChanged();
}

void BonusLevelManager::OnDestroy() {
    StopCounting();
    Oxbrace::SingletonMono<BonusLevelManager>::OnDestroy();
}

}  // namespace Quillfen
