/*
 * Keeps the player's place on a ladder: saved points, energy, unlock state and claimed rewards,
 * plus a rank derived from them. OnAllDataLoaded either ranks an unlocked player at once or
 * listens for the level that unlocks the ladder. FindEnemy picks an opponent by the current rank,
 * spends energy and starts the fight; AddPoint then takes the result, moves some top players up
 * and works out rank and reward status again. Ranks are not saved here: they are rebuilt from the
 * saved points and written into the top-rank table's rows and the player's own entry.
 */
#include "game/PVP/PVPManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/json/Json.h"
#include "framework/Extensions/ListExtensions.h"
#include "framework/Save/SaveLoadReport.h"
#include "framework/UI/BaseUIView.h"
#include "framework/UI/UIManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Main/Define.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/Map/MapManager.h"
#include "game/PVP/PVPNormalRankConfigSO.h"
#include "game/PVP/PVPPlayerNameConfigSO.h"
#include "game/PVP/PVPRewardConfigSO.h"
#include "game/PVP/PVPTopRankConfigSO.h"
#include "game/RedDot/RedDotManager.h"
#include "game/UI/PVP/PVPMatchPopup.h"

namespace Quillfen {

// A table may be null. The methods test for it and either do without or, when choosing an
// opponent, throw.
PVPManager::PVPManager(const Tables& tables)
    : _pvpTopRankConfigSO(tables.pvpTopRankConfigSO),
      _pvpNormalRankConfigSO(tables.pvpNormalRankConfigSO),
      _pvpPlayerNameConfigSO(tables.pvpPlayerNameConfigSO),
      _pvpRewardConfigSO(tables.pvpRewardConfigSO) {}

using EStatus = PVPRewardData::EStatus;

namespace {

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void PVPManager::Start() {
    // A second listener would overwrite the key of the first, which could then no longer be
    // removed.
    if (_newDaySubscribed) return;
    _newDayKey = UserData::OnNewDay.Add(this, &PVPManager::UserData_OnNewDay);
    _newDaySubscribed = true;
}

void PVPManager::OnDestroy() {
    Oxbrace::SingletonMono<PVPManager>::OnDestroy();
    if (_newDaySubscribed) {
        UserData::OnNewDay.Remove(_newDayKey);
        _newDaySubscribed = false;
    }
    UnsubscribeLevelChange();
}

void PVPManager::UserData_OnNewDay() {
    RefillEnergy();
}

// Unlock ends by removing this very listener, so the ladder unlocks once and later level changes
// no longer arrive here.
void PVPManager::UserData_OnCurLevelChanged(int curLevel) {
    if (curLevel >= UNLOCK_LEVEL) Unlock(false);
}

void PVPManager::SubscribeLevelChange() {
    // Removes an earlier subscription first, so loading data again does not leave two listeners
    // with only one key.
    UnsubscribeLevelChange();
    _levelKey = UserData::OnCurLevelChanged.Add(this, &PVPManager::UserData_OnCurLevelChanged);
    _levelSubscribed = true;
}

void PVPManager::UnsubscribeLevelChange() {
    if (!_levelSubscribed) return;
    UserData::OnCurLevelChanged.Remove(_levelKey);
    _levelSubscribed = false;
}

const LevelConfigSO& PVPManager::Levels() const {
    if (MainManager::I()->levelConfigSO) return *MainManager::I()->levelConfigSO;
    throw std::logic_error("PVPManager: no level table to take an opponent's army from");
}

void PVPManager::SetIsUnlock(bool value) {
    if (_saveData.isUnlock == value) return;
    _saveData.isUnlock = value;
    MarkChanged();
    OnIsUnlockChanged(value);
}

// The comparison comes after the clamp, so spending at 0 or refilling at MAX_ENERGY neither marks
// the save nor raises the event.
void PVPManager::SetEnergy(int value) {
    value = std::clamp(value, 0, MAX_ENERGY);
    if (value == _saveData.energy) return;
    MarkChanged();
    _saveData.energy = value;
    OnEnergyChanged(value);
}

void PVPManager::SetPoint(int value) {
    if (value == _saveData.point) return;
    _saveData.point = value;
    MarkChanged();
}

// The number on screen, kept apart from the saved points so it can lag behind them. It is not part
// of the save, so nothing is marked.
void PVPManager::SetDisplayPoint(int value) {
    if (value == _displayPoint) return;
    _displayPoint = value;
    OnDisplayPointChanged(value);
}

void PVPManager::SetIsUnlockByAds(bool value) {
    if (value == _saveData.isUnlockByAds) return;
    _saveData.isUnlockByAds = value;
    MarkChanged();
}

void PVPManager::Unlock(bool unlockByAds) {
    // Seeding again would wipe the top players' progress.
    if (IsUnlock()) {
        if (unlockByAds) SetIsUnlockByAds(true);
        UnsubscribeLevelChange();
        return;
    }
    SetIsUnlock(true);
    if (unlockByAds) SetIsUnlockByAds(true);
    RefillEnergy();
    // Seeding must come before ranking, which reads the top players' points from the saved map.
    InitializeTopRankSave();
    SyncPointAndCalculateRank();
    CheckRewardsStatus();
    UnsubscribeLevelChange();
}

void PVPManager::RefillEnergy() {
    SetEnergy(MAX_ENERGY);
}

// Replaces the whole map, so points the top players had gained are lost. Without a table the map
// ends up empty.
void PVPManager::InitializeTopRankSave() {
    engine::SerializableDictionary<int, int> seeded;
    if (_pvpTopRankConfigSO)
        for (const PVPTopRankData& row : _pvpTopRankConfigSO->Datas()) seeded.Set(row.id, row.initialPoint);
    _saveData.playerIdPointDic = std::move(seeded);
    MarkChanged();
}

// Loads the saved points into the table's rows, sorts them and numbers the ranks from 1. The
// player joins the sorted list only with more points than the last top player. With rows at 500,
// 300 and 100, a player with 300 is ranked third, behind the equal row, and the row with 100 moves
// to rank 4. A player with 100 stays outside, with a rank of 4 or more.
void PVPManager::SyncPointAndCalculateRank() {
    _userTopRankData.point = Point();
    if (!_pvpTopRankConfigSO) {
        // The division drops fractions, so a place is gained only per full step. If INIT_RANK were
        // 1000 and a step 10 points, 257 points would give rank 975.
        _userTopRankData.rank = std::max(1, INIT_RANK - Point() / POINT_AMOUNT_PER_RANK);
        return;
    }
    std::vector<PVPTopRankData>& rows = _pvpTopRankConfigSO->Datas();
    for (PVPTopRankData& row : rows) {
        if (const int* saved = _saveData.playerIdPointDic.Find(row.id)) {
            row.point = *saved;
        } else {
            // A top player added to the table after this ladder was seeded starts from its seed.
            _saveData.playerIdPointDic.Set(row.id, row.initialPoint);
            MarkChanged();
            row.point = row.initialPoint;
        }
    }

    std::vector<PVPTopRankData*> order;
    for (PVPTopRankData& row : rows) order.push_back(&row);
    auto byPointDescending = [](const PVPTopRankData* a, const PVPTopRankData* b) {
        return a->point > b->point;
    };
    // A stable sort keeps equal players in table order, so ranks do not swap between calls.
    std::stable_sort(order.begin(), order.end(), byPointDescending);

    if (!order.empty() && Point() > order.back()->point) {
        order.push_back(&_userTopRankData);
        // The player was added at the end, so a tie leaves the player behind the table row with
        // the same points.
        std::stable_sort(order.begin(), order.end(), byPointDescending);
    } else {
        // Below every top player the rank counts down from INIT_RANK with the points, but never reaches
        // the places the top players hold: they have more points.
        _userTopRankData.rank =
            std::max(static_cast<int>(rows.size()) + 1, INIT_RANK - Point() / POINT_AMOUNT_PER_RANK);
    }
    // Pointers are sorted, not rows, so the ranks land in the table itself and its row order stays
    // as loaded. The player's rank is set here only if the player joined the list.
    for (size_t i = 0; i < order.size(); ++i) order[i]->rank = static_cast<int>(i) + 1;
}

// Without a table the count is 0, and a computed rank is at least 1, so the answer is then false.
bool PVPManager::IsUserInTopRank() const {
    int count = _pvpTopRankConfigSO ? _pvpTopRankConfigSO->Count() : 0;
    return count >= _userTopRankData.rank;
}

std::vector<PVPTopRankData> PVPManager::GetTopRankDatas() const {
    if (!_pvpTopRankConfigSO) return {};
    std::vector<PVPTopRankData> list = _pvpTopRankConfigSO->Datas();
    const size_t count = list.size();
    if (IsUserInTopRank()) list.push_back(_userTopRankData);
    std::stable_sort(list.begin(), list.end(),
                     [](const PVPTopRankData& a, const PVPTopRankData& b) { return a.rank < b.rank; });
    // With the player inside, the list is one longer than the table. Cutting it back drops the top
    // player pushed to the last rank.
    if (list.size() > count) list.resize(count);
    return list;
}

// Inside the top ranks the opponent is any row of the top table, however far from the player's
// rank. Below them it is the army of a campaign level from the player's rank band, under a random
// name.
std::pair<GridData, std::string> PVPManager::GetRandomEnemyData() const {
    if (IsUserInTopRank()) {
        const PVPTopRankData row = Oxbrace::RandomItem(_pvpTopRankConfigSO->Datas());
        return {row.gridData, row.playerName};
    }
    if (!_pvpNormalRankConfigSO || !_pvpPlayerNameConfigSO)
        throw std::logic_error("PVPManager: the rank band and name tables must be set to choose an opponent");
    int levelIndex = _pvpNormalRankConfigSO->GetRandomLevelDataIndex(_userTopRankData.rank);
    const LevelData* level = Levels().GetLevelData(levelIndex);
    // The index counts from 0, while the message adds 1 to name the level as the band table does.
    if (!level) {
        throw std::logic_error("PVPManager: the rank band of rank " + std::to_string(_userTopRankData.rank) +
                               " names level " + std::to_string(levelIndex + 1) + ", past the campaign's " +
                               std::to_string(Levels().LevelCount()) + " levels");
    }
    GridData army = level->enemyGridData;
    return {std::move(army), _pvpPlayerNameConfigSO->GetRandomName()};
}

void PVPManager::FindEnemy() {
    // Chosen before the energy is spent: a pick that fails must not cost a fight.
    auto [army, name] = GetRandomEnemyData();
    SetEnergy(Energy() - 1);
    // Stored before the popup and the fight use them, so both get the same army and name.
    _enemyGridData = std::move(army);
    _enemyName = std::move(name);
    Oxbrace::UIManager::I()->Close(Define::UIName::GAME_MENU);
    Oxbrace::UIManager::I()
        ->Open<PVPMatchPopup>(Define::UIName::PVP_MATCHING_POPUP)
        ->Init(_enemyName, _enemyGridData);
    GameManager::I()->SpawnPVP(_enemyGridData);
}

// The upper bound of Range is left out, so a win gives 50, 60, 70 or 80 points and a loss 15, 20
// or 25.
int PVPManager::GetRewardPoint(bool isWin) {
    return isWin ? 10 * engine::Random::Range(5, 9) : 5 * engine::Random::Range(3, 6);
}

void PVPManager::AddPoint(bool isWin, int amount, bool syncDisplayPoint) {
    if (amount < 0) {
        engine::Debug::LogError("PVPManager: a result cannot take points away (amount " +
                                std::to_string(amount) + "); nothing added");
        return;
    }
    SetPoint(Point() + amount);
    // Without the sync the displayed number keeps its old value until SyncDisplayPoint is called.
    if (syncDisplayPoint) SyncDisplayPoint();
    // Top players gain only when the player wins, and before the ranking below, which must see
    // their new points.
    if (isWin) AddPointForTopPlayer();
    SyncPointAndCalculateRank();
    CheckRewardsStatus();
}

void PVPManager::SyncDisplayPoint() {
    // Closes the open point-flying views before the number jumps to the full total.
    for (Oxbrace::BaseUIView* view :
         Oxbrace::UIManager::I()->GetOpenedViewsWithIdentifier(Define::UIName::PVP_POINT_FLY_UI))
        view->CloseSelf(false);
    SetDisplayPoint(Point());
}

// Shuffling the ids and taking the first few gives distinct random players, each gaining 15, 20,
// 25 or 30 points. With fewer saved players than TOP_PLAYERS_GAINING, all of them gain. Only the
// saved map changes; the table rows follow at the next SyncPointAndCalculateRank.
void PVPManager::AddPointForTopPlayer() {
    std::vector<int> ids;
    for (const auto& [id, point] : _saveData.playerIdPointDic) ids.push_back(id);
    Oxbrace::Shuffle(ids);
    const size_t gaining = std::min(ids.size(), static_cast<size_t>(TOP_PLAYERS_GAINING));
    for (size_t i = 0; i < gaining; ++i)
        *_saveData.playerIdPointDic.Find(ids[i]) += 5 * engine::Random::Range(3, 7);
    MarkChanged();
}

// A claimed reward stays claimed whatever the points are. Otherwise reaching the threshold exactly
// is enough: with 100 points, a reward at 100 can be claimed and one at 101 is locked. Listeners
// and the red dot are told after every row has its new status.
void PVPManager::CheckRewardsStatus() {
    bool anyClaimable = false;
    if (_pvpRewardConfigSO) {
        for (PVPRewardData& row : _pvpRewardConfigSO->Datas()) {
            if (IsRewardClaimed(row.id))
                row.status = EStatus::Claimed;
            else
                row.status = Point() < row.point ? EStatus::Locked : EStatus::CanClaim;
            anyClaimable = anyClaimable || row.status == EStatus::CanClaim;
        }
    }
    OnCheckedRewardStatus();
    RedDotManager::SetRedDotStatus(ERedDotType::PVPReward, anyClaimable);
}

bool PVPManager::IsRewardClaimed(int rewardId) const {
    return Contains(_saveData.claimedRewardIds, rewardId);
}

// Returns true only when this call paid the reward; an unknown id, a claimed reward or too few
// points give false and change nothing.
bool PVPManager::ClaimReward(int rewardId, int mul, bool syncDisplayCoin) {
    PVPRewardData* row = _pvpRewardConfigSO ? _pvpRewardConfigSO->Find(rewardId) : nullptr;
    if (!row) {
        engine::Debug::LogError("PVPManager: there is no ladder reward " + std::to_string(rewardId) +
                                " to claim");
        return false;
    }
    if (IsRewardClaimed(rewardId) || Point() < row->point) return false;
    // Recorded before anything is paid, so a repeated claim made during the payout is refused.
    _saveData.claimedRewardIds.push_back(rewardId);
    MarkChanged();
    // A map is handed over as a whole, so the multiplier and the coin display flag do not apply to
    // it.
    if (row->type == ERewardType::Map) {
        MapManager::I()->ClaimMap(row->mapId);
    } else {
        row->ClaimReward(mul, syncDisplayCoin);
    }
    CheckRewardsStatus();
    return true;
}

// Repairs loaded values in place, without the setters, so their change events are not raised here.
// Each |= still runs its right-hand call when an earlier repair has already set the flag.
void PVPManager::OnSetData(bool) {
    using Oxbrace::SaveLoadReport;
    bool repaired = SaveLoadReport::Clamp(SAVE_KEY, "energy", _saveData.energy, 0, MAX_ENERGY);
    repaired |= SaveLoadReport::Clamp(SAVE_KEY, "point", _saveData.point, 0, std::numeric_limits<int>::max());
    // Without the reward table no id can be judged, so the claimed list is left as loaded.
    if (_pvpRewardConfigSO)
        repaired |= SaveLoadReport::LeaveOut(
            SAVE_KEY, "claimedRewardIds", _saveData.claimedRewardIds,
            [this](int id) { return _pvpRewardConfigSO->Find(id) != nullptr; },
            "is not a reward of the ladder's reward table");
    if (repaired) MarkChanged();
}

void PVPManager::OnAllDataLoaded() {
    SetDisplayPoint(Point());
    // Starts from a fresh entry so nothing of a previously loaded player remains.
    _userTopRankData = PVPTopRankData{};
    _userTopRankData.playerName = UserData::I()->DisplayName();
    _userTopRankData.point = Point();
    _userTopRankData.rank = std::max(1, INIT_RANK - Point() / POINT_AMOUNT_PER_RANK);
    if (IsUnlock()) {
        SyncPointAndCalculateRank();
        CheckRewardsStatus();
        return;
    }
    // Subscribed before the level check because Unlock removes the subscription. In the other
    // order a player already at the level would keep a listener with nothing left to do.
    SubscribeLevelChange();
    if (UserData::I()->CurLevel() >= UNLOCK_LEVEL) Unlock(false);
}

}  // namespace Quillfen
