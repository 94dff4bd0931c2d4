#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/StaticEvent.h"
#include "engine/json/SerializableDictionary.h"
#include "framework/Save/SaveRecord.h"
#include "framework/Singleton/SingletonMono.h"
#include "game/Core/Grid/GridData.h"
#include "game/PVP/PVPTopRankData.h"

namespace Oxbrace {
class BaseUIView;
}

namespace Quillfen {

class LevelConfigSO;
class PVPNormalRankConfigSO;
class PVPPlayerNameConfigSO;
class PVPRewardConfigSO;
class PVPTopRankConfigSO;

// The ladder, played entirely on the device: the player's points, today's energy and the claimed
// milestones, saved under "PVPManager", beside a simulated ladder of named top players whose points
// grow as the player wins. Ranks and reward statuses are never saved: they are worked out again after
// loading and after every change.
class PVPManager : public Oxbrace::SingletonMono<PVPManager>, public Oxbrace::SaveRecord<PVPManager> {
public:
    struct SaveData {
        bool isUnlock = false;
        int energy = 0;
        int point = 0;
        engine::SerializableDictionary<int, int> playerIdPointDic;  // top player id -> points
        std::vector<int> claimedRewardIds;                          // in claim order
        bool isUnlockByAds = false;

        template <class V>
        void Fields(V& v) {
            v("isUnlock", isUnlock);
            v("energy", energy);
            v("point", point);
            v("playerIdPointDic", playerIdPointDic);
            v("claimedRewardIds", claimedRewardIds);
            v("isUnlockByAds", isUnlockByAds);
        }
    };

    static constexpr const char* SAVE_KEY = "PVPManager";
    static constexpr int UNLOCK_LEVEL = 5;  // 0-based: the ladder opens by itself on shown level 6
    static constexpr int MAX_ENERGY = 5;
    static constexpr int INIT_RANK = 1200;
    static constexpr int POINT_AMOUNT_PER_RANK = 5;
    // How many top players gain points after each of the player's wins.
    static constexpr int TOP_PLAYERS_GAINING = 4;

    static inline engine::StaticEvent<bool> OnIsUnlockChanged;
    static inline engine::StaticEvent<int> OnEnergyChanged;
    static inline engine::StaticEvent<int> OnDisplayPointChanged;
    static inline engine::StaticEvent<> OnCheckedRewardStatus;

    bool IsUnlock() const { return _saveData.isUnlock; }
    void SetIsUnlock(bool value);
    int Energy() const { return _saveData.energy; }
    // Clamped to 0..MAX_ENERGY.
    void SetEnergy(int value);
    int Point() const { return _saveData.point; }
    void SetPoint(int value);
    // The points as shown; they trail Point while a point flight runs. Not saved.
    int DisplayPoint() const { return _displayPoint; }
    void SetDisplayPoint(int value);
    bool IsUnlockByAds() const { return _saveData.isUnlockByAds; }
    void SetIsUnlockByAds(bool value);

    // The row standing for the player on the ladder: the profile's name, the points and the rank.
    const PVPTopRankData& UserTopRankData() const { return _userTopRankData; }
    void SetUserTopRankData(PVPTopRankData value) { _userTopRankData = std::move(value); }
    PVPRewardConfigSO* GetPVPRewardConfigSO() const { return _pvpRewardConfigSO; }

    // Opens the ladder: fills the energy and seeds the top players' points. Once open, reaching the
    // opening level later changes nothing.
    void Unlock(bool unlockByAds);
    void RefillEnergy();

    // Starts a fight: spends one energy, chooses the opponent, leaves the home menu for the
    // match-making view and puts the opponent's army on the enemy board. The caller checks the energy
    // and the network first.
    void FindEnemy();
    // The army and the name of the next opponent: a top player's when the player is on the ladder's
    // list, otherwise a campaign level's army from the player's rank band under a drawn name.
    std::pair<GridData, std::string> GetRandomEnemyData() const;
    // The opponent of the last FindEnemy.
    const std::string& EnemyName() const { return _enemyName; }
    const GridData& EnemyGridData() const { return _enemyGridData; }

    bool IsUserInTopRank() const;
    // The list the ladder shows: the top players, with the player among them when on the list, by rank
    // and as long as the top player table.
    std::vector<PVPTopRankData> GetTopRankDatas() const;

    // The points of one result before any ad factor: 50 to 80 for a win, 15 to 25 for a loss.
    static int GetRewardPoint(bool isWin);
    // Adds a result's points; after a win four top players gain points too. A negative amount is
    // refused: the ladder's points only grow.
    void AddPoint(bool isWin, int amount, bool syncDisplayPoint);
    // Ends the point flights and shows the points as they are.
    void SyncDisplayPoint();

    void AddPointForTopPlayer();
    void SyncPointAndCalculateRank();
    void InitializeTopRankSave();
    void CheckRewardsStatus();

    bool IsRewardClaimed(int rewardId) const;
    // Pays a milestone whose points are reached and which is not claimed yet, and records it: `mul`
    // times the coins, one unit on the board, or the map through the map owner. False, nothing paid,
    // for an unknown id, a milestone not reached or one already claimed.
    bool ClaimReward(int rewardId, int mul = 1, bool syncDisplayCoin = false);

    void OnAllDataLoaded() override;

    // The ladder's four tables, which the scene hands the manager.
    struct Tables {
        PVPTopRankConfigSO* pvpTopRankConfigSO = nullptr;
        PVPNormalRankConfigSO* pvpNormalRankConfigSO = nullptr;
        PVPPlayerNameConfigSO* pvpPlayerNameConfigSO = nullptr;
        PVPRewardConfigSO* pvpRewardConfigSO = nullptr;
    };

    PVPManager() = default;
    explicit PVPManager(const Tables& tables);

protected:
    void OnSetData(bool hadText) override;
    void Start() override;
    void OnDestroy() override;

private:
    // --- set in the scene
    PVPTopRankConfigSO* _pvpTopRankConfigSO = nullptr;
    PVPNormalRankConfigSO* _pvpNormalRankConfigSO = nullptr;
    PVPPlayerNameConfigSO* _pvpPlayerNameConfigSO = nullptr;
    PVPRewardConfigSO* _pvpRewardConfigSO = nullptr;

    void UserData_OnCurLevelChanged(int curLevel);
    void UserData_OnNewDay();
    void SubscribeLevelChange();
    void UnsubscribeLevelChange();
    const LevelConfigSO& Levels() const;

    friend class Oxbrace::SaveRecord<PVPManager>;
    SaveData _saveData;
    int _displayPoint = 0;
    PVPTopRankData _userTopRankData;
    std::string _enemyName;
    GridData _enemyGridData;
    bool _newDaySubscribed = false;
    bool _levelSubscribed = false;
    engine::ListenerKey _newDayKey;
    engine::ListenerKey _levelKey;
};

}  // namespace Quillfen
