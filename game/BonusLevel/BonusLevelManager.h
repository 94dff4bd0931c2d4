#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticEvent.h"
#include "engine/core/Templates.h"
#include "framework/Save/SaveRecord.h"
#include "framework/Singleton/SingletonMono.h"
#include "game/Core/EGameMode.h"
#include "game/Core/EGameState.h"

namespace Quillfen {

class BaseUnit;
class BonusLevelConfigSO;
class GameManager;

// The bonus fights offered before every fourth level: which row comes next and at which level the last
// one was played (saved under "BonusLevelManager"), and the coins the running fight has collected.
class BonusLevelManager : public Oxbrace::SingletonMono<BonusLevelManager>,
                          public Oxbrace::SaveRecord<BonusLevelManager> {
public:
    struct SaveData {
        int bonusLevelIndex = 0;  // the next row to play, counted on past the row count
        int lastNormalLevel = 0;  // the campaign level at which the last bonus fight was started

        template <class V>
        void Fields(V& v) {
            v("bonusLevelIndex", bonusLevelIndex);
            v("lastNormalLevel", lastNormalLevel);
        }
    };

    static constexpr const char* SAVE_KEY = "BonusLevelManager";

    // The coins collected in the running bonus fight, after every change.
    static inline engine::StaticEvent<int> OnCurCoinBunusChanged;

    int BonusLevelIndex() const { return _saveData.bonusLevelIndex; }
    void SetBonusLevelIndex(int value);

    // Kept from one bonus fight's start to the next, so the result screen can pay it after the fight.
    int CurCoinBonus() const { return _curBonus; }
    void SetCurCoinBonus(int value);

    // After a win that reached a fourth level (0-based 3, 7, 11, ...), unless a bonus fight was already
    // started at that level.
    bool IsShowBonusLevel() const;

    // Sets up the next bonus row's army and counts coins for each enemy that falls until the fight
    // ends. Throws std::logic_error without a table, a GameManager or a profile. Asked for while a fight
    // runs or waits at home (its ad answered after the popup went), the fight is set up once the home
    // screen is up with no other army waiting: an earned bonus fight never replaces a running one.
    void Play();

    // Twice the win payout shared among the army's units, rounded down.
    static int BonusPerUnit(int winCoin, int unitCount);

    int BonusPerUnit() const { return _bonusPerUnit; }
    bool IsCounting() const { return _counting; }

    // What the scene hands the manager: its table and the burst of coins played where an enemy falls
    // (none: no effect).
    struct Parts {
        const BonusLevelConfigSO* bonusLevelConfigSO = nullptr;
        const engine::Template* blastCoinVfxPf = nullptr;
    };

    BonusLevelManager() = default;
    explicit BonusLevelManager(const Parts& parts);

    // The table the bonus fights come from; null until the scene has handed it over.
    const BonusLevelConfigSO* Table() const { return _bonusLevelConfigSO; }

protected:
    void OnDestroy() override;
    void OnSetData(bool hadText) override;

private:
    // --- set in the scene
    const BonusLevelConfigSO* _bonusLevelConfigSO = nullptr;
    const engine::Template* _blastCoinVfxPf = nullptr;  // played where an enemy falls; none: no effect

    void SetUpFight(GameManager& game);
    void BaseUnit_OnDied(BaseUnit& unit);
    void GameState_OnValueChanged(EGameState state);
    void GameMode_OnValueChanged(EGameMode mode);
    void StartCounting(GameManager& game);
    void StopCounting();

    friend class Oxbrace::SaveRecord<BonusLevelManager>;
    SaveData _saveData;
    int _curBonus = 0;
    int _bonusPerUnit = 0;

    bool _counting = false;
    engine::Ref<GameManager> _countingGame;
    engine::ListenerKey _diedKey;
    engine::ListenerKey _stateKey;
    engine::ListenerKey _modeKey;
};

}  // namespace Quillfen
