#pragma once

#include <string>
#include <vector>

#include "engine/core/StaticEvent.h"
#include "framework/Save/SaveRecord.h"
#include "framework/Singleton/SingletonMono.h"
#include "game/Core/Grid/GridData.h"
#include "game/Core/Unit/UnitData.h"

namespace Quillfen {

class LevelConfigSO;
class UnitConfigSO;

// The player's profile: level, coins, the board, what was bought and unlocked. Saved under "UserData".
//
// It reads two tables: the unit table when a new profile is made and the level table to keep the level
// inside the campaign. Start-up binds both before the save service hands over the record's text.
class UserData : public Oxbrace::SingletonMono<UserData>, public Oxbrace::SaveRecord<UserData> {
public:
    struct SaveData {
        int curLevel = 0;  // 0-based; level 1 on screen is 0
        int lastCheckDay = -1;
        GridData playerGridData;
        int coin = 0;
        int buyMeleeCount = 0;  // Melee units placed so far, bought or received; drives the price
        int buyRangedCount = 0;
        std::vector<std::string> freeMeleeQueue;  // owed units that found no free slot, oldest first
        std::vector<std::string> freeRangedQueue;
        int highestMeleeLevel = 0;
        int highestRangedLevel = 0;
        std::vector<std::string> unlockedUnits;  // in order of first ownership, no duplicates
        std::string displayName = "Player";
        int rateShowRemain = 1;

        template <class V>
        void Fields(V& v) {
            v("curLevel", curLevel);
            v("lastCheckDay", lastCheckDay);
            v("playerGridData", playerGridData);
            v("coin", coin);
            v("buyMeleeCount", buyMeleeCount);
            v("buyRangedCount", buyRangedCount);
            v("freeMeleeQueue", freeMeleeQueue);
            v("freeRangedQueue", freeRangedQueue);
            v("highestMeleeLevel", highestMeleeLevel);
            v("highestRangedLevel", highestRangedLevel);
            v("unlockedUnits", unlockedUnits);
            v("displayName", displayName);
            v("rateShowRemain", rateShowRemain);
        }
    };

    static inline engine::StaticEvent<> OnNewDay;
    static inline engine::StaticEvent<int> OnCurLevelChanged;
    static inline engine::StaticEvent<int> OnCoinChanged;
    static inline engine::StaticEvent<EUnitType, int> OnBuyUnitCountChanged;
    static inline engine::StaticEvent<EUnitType, const std::vector<std::string>&> OnFreeQueueChanged;
    static inline engine::StaticEvent<const std::vector<std::string>&> OnUnlockedUnitsChanged;
    static inline engine::StaticEvent<int> OnDisplayCoinChanged;
    static inline engine::StaticEvent<const std::string&> OnDisplayNameChanged;

    static constexpr const char* SAVE_KEY = "UserData";

    void BindTables(const UnitConfigSO* unitConfigSO, const LevelConfigSO* levelConfigSO);

    // A level below 0, at or past the level count, or equal to the current one is ignored: the last
    // level repeats after a win.
    int CurLevel() const { return _saveData.curLevel; }
    void SetCurLevel(int value);

    int Coin() const { return _saveData.coin; }
    void SetCoin(int value);
    void AddCoin(int amount, bool syncDisplayCoin);
    // Refuses (returns false, changes nothing) a negative amount or one above the balance: a button
    // whose face was drawn before the coins dropped must not push the balance below zero.
    bool SpendCoin(int amount, bool syncDisplayCoin);

    // The balance as shown; it trails Coin while coins are flying to the coin bar. Not saved.
    int DisplayCoin() const { return _displayCoin; }
    void SetDisplayCoin(int value);
    // Closes every open coin flight, then shows the balance.
    void SyncDisplayCoin();

    int GetBuyUnitCount(EUnitType type) const;
    void ModifyBuyUnitCount(EUnitType type, int amount);

    const std::vector<std::string>& GetFreeUnitQueue(EUnitType type) const;
    void CacheFreeUnit(const UnitData& unitData);
    // Removes the first occurrence; the event fires and the record is marked even when it was absent.
    void RemoveFreeUnit(const UnitData& unitData);

    void UnlockNewUnit(const std::string& unitId);
    bool IsUnitUnlocked(const std::string& unitId) const;
    const std::vector<std::string>& GetUnlockedUnits() const { return _saveData.unlockedUnits; }

    // Stores the level as given, without comparing it to the stored one.
    void UpdateHighestUnitLevel(EUnitType unitType, int level);
    int GetHighestUnitLevel(EUnitType unitType) const;

    const GridData& GetPlayerGridData() const { return _saveData.playerGridData; }
    void SetPlayerGridData(const GridData& gridData);

    const std::string& DisplayName() const { return _saveData.displayName; }
    void SetDisplayName(const std::string& value);

    int RateShowRemain() const { return _saveData.rateShowRemain; }
    void SetRateShowRemain(int value);

    // Raises OnNewDay when the local day number differs from the one of the last check.
    void CheckNewDay();

private:
    void OnSetData(bool hadText) override;
    void MakeNewProfile();
    void RepairLoadedRecord();
    bool DropUnknownUnits();
    std::vector<std::string>& FreeQueue(EUnitType type);
    const LevelConfigSO& LevelTable() const;

    friend class Oxbrace::SaveRecord<UserData>;
    SaveData _saveData;
    int _displayCoin = 0;
    const UnitConfigSO* _unitConfigSO = nullptr;
    const LevelConfigSO* _levelConfigSO = nullptr;
};

}  // namespace Quillfen
