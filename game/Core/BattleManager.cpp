/*
 * Drives one battle from the home screen to the result popup. StartBattle takes a list of both
 * armies and starts CRPreBattle, which leads through CRUseSkill to the Battle state. Deaths are
 * counted meanwhile, and the side that runs out first loses through EndBattle; Surrender is the
 * other way out, back to Home. The routines share the state held by GameManager and the number in
 * _battleId, raised at each start and surrender, by which a routine that wakes late sees that its
 * battle is gone.
 */
#include "game/Core/BattleManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "framework/UI/UIManager.h"
#include "game/BossMode/BossModeManager.h"
#include "game/Core/GameCamera.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Main/Define.h"
#include "game/Main/GameAnalytics.h"
#include "game/Main/GameSound.h"
#include "game/Skill/BaseSkillLogic.h"
#include "game/Skill/SkillManager.h"

namespace Quillfen {

namespace {

GameManager& Game() {
    return *GameManager::I();
}

void SetState(EGameState state) {
    Game().GameState.SetValue(state);
}
EGameState State() {
    return Game().GameState.Value();
}
bool IsOver(EGameState state) {
    return state == EGameState::Win || state == EGameState::Lose;
}

// A grid that is gone gives an empty army, and units already destroyed are skipped.
std::vector<BaseUnit*> UnitsOf(const engine::Ref<Grid>& grid) {
    std::vector<BaseUnit*> units;
    if (Grid* g = grid.Get())
        for (const engine::Ref<BaseUnit>& unit : g->GetAllUnits())
            if (BaseUnit* u = unit.Get()) units.push_back(u);
    return units;
}

void ZoomIn(float duration) {
    GameCamera::I()->ZoomIn(duration);
}
void ZoomOut(float duration) {
    GameCamera::I()->ZoomOut(duration);
}

}  // namespace

void BattleManager::OnDestroy() {
    ListenForDeaths(false);
    Oxbrace::SingletonMono<BattleManager>::OnDestroy();
}

void BattleManager::StartBattle() {
    // Only Home lets a battle start, so a call while the state is still Win or Lose is ignored as
    // well.
    if (State() != EGameState::Home) {
        engine::Debug::Log("BattleManager: a battle is already running; StartBattle ignored");
        return;
    }
    GameAnalytics::I()->LogEventBattleStart();
    ++_battleId;
    PlayerDeadCount = 0;
    EnemyDeadCount = 0;
    ++BattleCount;
    // These lists fix the army sizes that the death counts are compared with, so the dead are not
    // taken out of them here.
    PlayerUnits = UnitsOf(Game().playerGrid);
    EnemyUnits = UnitsOf(Game().enemyGrid);
    _startBattleTime = static_cast<float>(engine::Time::Seconds());
    ListenForDeaths(true);
    // No death would ever complete an empty side, and the battle would never end.
    if (PlayerUnits.empty() || EnemyUnits.empty()) {
        // The player wins if only the enemy side is empty; with both sides empty the battle counts
        // as lost.
        EndBattle(!PlayerUnits.empty());
        return;
    }
    _crHandlePreBattle = StartCoroutine(CRPreBattle(_battleId));
}

engine::Routine BattleManager::CRPreBattle(int battleId) {
    SetState(EGameState::PreBattle);
    ZoomIn(1);
    co_await engine::WaitForSeconds(1);
    // During the wait the battle may have been surrendered or decided, and going on would
    // overwrite the newer state.
    if (battleId != _battleId || State() != EGameState::PreBattle) co_return;
    engine::Time::SetTimeScale(Define::BATTLE_TIME_SCALE);
    UseSkill(false);
}

void BattleManager::UseSkill(bool includeLocked) {
    _crHandleSkills = StartCoroutine(CRUseSkill(includeLocked, _battleId));
}

engine::Routine BattleManager::CRUseSkill(bool includeLocked, int battleId) {
    SetState(EGameState::Skill);
    std::vector<BaseSkillLogic*> logics = SkillManager::I()->GetSkillLogics(includeLocked);
    // All skills are started before any is waited for, so they run side by side.
    for (BaseSkillLogic* logic : logics)
        if (logic) logic->Activate(EnemyUnits);
    // Waiting in list order takes only as long as the slowest: with skills of 2 and 3 seconds, the
    // second wait lasts just 1 more.
    for (BaseSkillLogic* logic : logics)
        while (logic && !logic->IsDone()) co_await engine::NextFrame();
    // A skill can kill the last enemy, and setting Battle then would reopen a battle that is
    // already won.
    if (battleId == _battleId && State() == EGameState::Skill) SetState(EGameState::Battle);
}

BaseUnit* BattleManager::GetNearestTarget(const BaseUnit& unit) const {
    const std::vector<BaseUnit*>& candidates = unit.IsPlayer() ? EnemyUnits : PlayerUnits;
    const engine::Vec3 from = unit.transform().Position();
    BaseUnit* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (BaseUnit* candidate : candidates) {
        // The dead stay in the lists, so they have to be passed over here; with no living opponent
        // the result is null.
        if (!candidate || candidate->IsDead()) continue;
        engine::Vec3 d = candidate->transform().Position() - from;
        // The squared distance gives the same order without a square root: an offset of 3, 4, 0
        // counts as 25. On a tie the earlier unit in the list is kept.
        float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

// The side is the unit's own, not its place in a list: a unit of neither army (a bonus display unit, a
// unit of an army spawned after the battle began) changes no count.
void BattleManager::BaseUnit_OnDied(BaseUnit& unit) {
    std::vector<BaseUnit*>& army = unit.IsPlayer() ? PlayerUnits : EnemyUnits;
    if (std::find(army.begin(), army.end(), &unit) == army.end()) return;
    int& deadCount = unit.IsPlayer() ? PlayerDeadCount : EnemyDeadCount;
    ++deadCount;
    // In an army of 3 the third death ends the battle, and the side of the unit that fell is the
    // loser.
    if (deadCount == static_cast<int>(army.size())) EndBattle(!unit.IsPlayer());
    // Raised after EndBattle, so listeners that get the final count already find the state at Win
    // or Lose.
    OnUnitDeadCountChanged.Invoke(PlayerDeadCount, EnemyDeadCount);
}

void BattleManager::EndBattle(bool isPlayerWin) {
    // The first result stands; a second call would log and play another one.
    if (IsOver(State())) return;
    engine::Time::SetTimeScale(1);
    _endBattleTime = static_cast<float>(engine::Time::Seconds());
    SetState(isPlayerWin ? EGameState::Win : EGameState::Lose);
    GameAnalytics::I()->LogEventBattleResult(isPlayerWin, _endBattleTime - _startBattleTime);
    engine::Debug::Log("BattleManager: battle " + std::string(isPlayerWin ? "won" : "lost") + " after " +
                       std::to_string(_endBattleTime - _startBattleTime) + " s of game time");
    GameSound::PlaySFX(isPlayerWin ? Define::SoundName::SFX_WIN : Define::SoundName::SFX_LOSE);
    // Deaths during the zoom out no longer change the counts shown for this battle.
    ListenForDeaths(false);
    // The handle is not kept: Surrender returns early once a battle is over, so nothing here needs
    // to stop this routine.
    StartCoroutine(CREndBattle(isPlayerWin));
}

namespace {
// The result screen still opens for a boss the record does not know: the win is reported, not lost.
void MarkBossCleared(const std::string& bossId) {
    // std::out_of_range derives from std::logic_error, so this catches both an unknown boss id and
    // a missing table.
    try {
        BossModeManager::I()->ClearBoss(bossId);
    } catch (const std::logic_error& error) {
        engine::Debug::LogError(std::string("BattleManager: a won boss fight was not recorded: ") +
                                error.what());
    }
}
}  // namespace

engine::Routine BattleManager::CREndBattle(bool isPlayerWin) {
    IsPlayerWin = isPlayerWin;
    ZoomOut(2);
    co_await engine::WaitForSeconds(2);
    switch (Game().GameMode.Value()) {
        case EGameMode::PVP:
            OpenResultScreen(Define::UIName::PVP_RESULT_POPUP);
            break;
        case EGameMode::Boss:
            // Recorded before the popup opens, so the result screen already finds the boss beaten.
            if (isPlayerWin) MarkBossCleared(Game().CurBossModeData.bossId);
            OpenResultScreen(Define::UIName::RESULT_POPUP);
            break;
        case EGameMode::Normal:
        case EGameMode::Bonus:
            OpenResultScreen(Define::UIName::RESULT_POPUP);
            break;
    }
}

void BattleManager::OpenResultScreen(const char* identifier) {
    Oxbrace::UIManager::I()->Open(identifier);
}

void BattleManager::Surrender() {
    if (IsOver(State())) return;
    // This way out does not pass through EndBattle, so no battle result is logged and no win or
    // loss is set.
    StopBattleRoutines();
    // Raised for a routine that could not be stopped: its old number no longer matches, so it
    // leaves the state alone.
    ++_battleId;
    engine::Time::SetTimeScale(1);
    SetState(EGameState::Home);
    ListenForDeaths(false);
    Oxbrace::UIManager::I()->Close(Define::UIName::PVP_MENU);
    Oxbrace::UIManager::I()->Open(Define::UIName::GAME_MENU);
    Oxbrace::UIManager::I()->Open(Define::UIName::PVP_RANKING_POPUP, [](Oxbrace::BaseUIView*) {
        Game().SpawnLevel();
        ZoomOut(0);
    });
}

// Stops both stored routines whatever the state says; a skill phase whose handle was replaced by a
// later one keeps running, but the new battle number makes it change nothing.
void BattleManager::StopBattleRoutines() {
    if (_crHandlePreBattle) StopCoroutine(_crHandlePreBattle);
    _crHandlePreBattle = {};
    if (_crHandleSkills) StopCoroutine(_crHandleSkills);
    _crHandleSkills = {};
}

void BattleManager::PauseBattle() {
    engine::Time::SetTimeScale(0);
}

void BattleManager::UnPauseBattle() {
    // Sets a fixed speed rather than a remembered one, so one call undoes any number of pauses.
    engine::Time::SetTimeScale(Define::BATTLE_TIME_SCALE);
}

void BattleManager::ListenForDeaths(bool listen) {
    // A listener added twice would count each death twice, and an army of 4 would seem gone after
    // 2.
    if (listen == _listening) return;
    _listening = listen;
    if (listen)
        BaseUnit::OnDied.Add(this, &BattleManager::BaseUnit_OnDied);
    else
        BaseUnit::OnDied.Remove(this, &BattleManager::BaseUnit_OnDied);
}

}  // namespace Quillfen
