#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/StaticEvent.h"
#include "framework/Singleton/SingletonMono.h"

namespace Quillfen {

class BaseUnit;

// Runs one battle from the Start button to the result screen: pre-battle with the camera zoom, the
// skill phase, the fight, the count of deaths, the end, and the give-up of a ladder fight.
class BattleManager : public Oxbrace::SingletonMono<BattleManager> {
public:
    // After every counted death: the player's dead count, then the enemy's.
    static inline engine::StaticEvent<int, int> OnUnitDeadCountChanged;

    // The armies of the current or last battle, in cell-index order, fixed for the whole battle.
    std::vector<BaseUnit*> PlayerUnits;
    std::vector<BaseUnit*> EnemyUnits;
    int PlayerDeadCount = 0;
    int EnemyDeadCount = 0;
    // The result of the last finished battle.
    bool IsPlayerWin = false;
    // Battles started since launch.
    int BattleCount = 0;

    // From home only; a second call while a battle runs is ignored. An army without units ends the
    // battle at once.
    void StartBattle();
    // Runs the skill phase; includeLocked also uses the skills not yet unlocked (the in-battle offer).
    void UseSkill(bool includeLocked);
    // The nearest living unit of the other side, the first in army order among equal distances.
    BaseUnit* GetNearestTarget(const BaseUnit& unit) const;
    // Gives up the running ladder fight and goes home.
    void Surrender();
    void PauseBattle();
    void UnPauseBattle();

    float StartBattleTime() const { return _startBattleTime; }
    float EndBattleTime() const { return _endBattleTime; }

protected:
    void OnDestroy() override;

private:
    engine::Routine CRPreBattle(int battleId);
    engine::Routine CRUseSkill(bool includeLocked, int battleId);
    engine::Routine CREndBattle(bool isPlayerWin);
    void EndBattle(bool isPlayerWin);
    void OpenResultScreen(const char* identifier);
    void BaseUnit_OnDied(BaseUnit& unit);
    void ListenForDeaths(bool listen);
    void StopBattleRoutines();

    float _startBattleTime = 0;
    float _endBattleTime = 0;
    engine::RoutineHandle _crHandlePreBattle;
    engine::RoutineHandle _crHandleSkills;
    // Routines of a battle that was given up never touch the state of a later one.
    int _battleId = 0;
    bool _listening = false;
};

}  // namespace Quillfen
