/*
 * Holds the player's profile and guards each change to it. Most setters skip equal values, store
 * the new one, mark the record for saving and raise a static event for listeners. Loading ends in
 * OnSetData, which either builds a new profile from the starting board or repairs the loaded one
 * against the unit and level tables. The shown coin balance is kept apart from the saved one and
 * brought level by SyncDisplayCoin.
 */
#include "game/Main/UserData.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "framework/Helper/TimeUtils.h"
#include "framework/Save/SaveLoadReport.h"
#include "framework/UI/UIManager.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/Define.h"
#include "game/Main/GameAnalytics.h"

namespace Quillfen {

// Keeps only the pointers, so both tables must outlive the profile's use of them.
void UserData::BindTables(const UnitConfigSO* unitConfigSO, const LevelConfigSO* levelConfigSO) {
    _unitConfigSO = unitConfigSO;
    _levelConfigSO = levelConfigSO;
}

// Used by SetCurLevel, which cannot judge a range without the table; the repair after loading
// skips the level check instead of throwing.
const LevelConfigSO& UserData::LevelTable() const {
    if (!_levelConfigSO) throw std::logic_error("UserData: the level table is not bound");
    return *_levelConfigSO;
}

void UserData::SetCurLevel(int value) {
    // With 40 levels the valid values are 0 to 39, so a request for 40 returns here without an
    // event.
    if (value < 0 || value >= LevelTable().LevelCount() || value == _saveData.curLevel) return;
    MarkChanged();
    _saveData.curLevel = value;
    GameAnalytics::I()->SetLevelReachUserProperties(value);
    OnCurLevelChanged(value);
}

void UserData::SetCoin(int value) {
    if (value == _saveData.coin) return;
    MarkChanged();
    _saveData.coin = value;
    OnCoinChanged(value);
}

// Without the sync only the real balance moves: from 100, adding 30 gives Coin 130 while
// DisplayCoin stays 100 until something updates it.
void UserData::AddCoin(int amount, bool syncDisplayCoin) {
    SetCoin(_saveData.coin + amount);
    GameAnalytics::I()->SetTotalEarnUserProperties(amount);
    if (syncDisplayCoin) SyncDisplayCoin();
}

bool UserData::SpendCoin(int amount, bool syncDisplayCoin) {
    // Spending the exact balance is allowed: with 100 coins, 100 leaves 0 and 101 is refused.
    if (amount < 0 || amount > _saveData.coin) return false;
    SetCoin(_saveData.coin - amount);
    GameAnalytics::I()->SetTotalSpendUserProperties(amount);
    if (syncDisplayCoin) SyncDisplayCoin();
    return true;
}

// No MarkChanged here, because the shown balance is not part of the saved data.
void UserData::SetDisplayCoin(int value) {
    if (value == _displayCoin) return;
    _displayCoin = value;
    OnDisplayCoinChanged(value);
}

// A flight closed early pays the shown balance what it still carried, so the flights are closed before
// the balance is shown: coins already counted in the balance must not land on it once more.
void UserData::SyncDisplayCoin() {
    Oxbrace::UIManager::I()->CloseAll(Define::UIName::COIN_FLY_UI, false);
    SetDisplayCoin(_saveData.coin);
}

int UserData::GetBuyUnitCount(EUnitType type) const {
    return type == EUnitType::Melee ? _saveData.buyMeleeCount : _saveData.buyRangedCount;
}

// Changes the counter through a reference, so the event carries the new total; it is raised even
// for an amount of 0.
void UserData::ModifyBuyUnitCount(EUnitType type, int amount) {
    int& count = type == EUnitType::Melee ? _saveData.buyMeleeCount : _saveData.buyRangedCount;
    count += amount;
    OnBuyUnitCountChanged(type, count);
    MarkChanged();
}

// Writable twin of GetFreeUnitQueue, private so that outside changes go through the methods that
// raise the event and mark the record.
std::vector<std::string>& UserData::FreeQueue(EUnitType type) {
    return type == EUnitType::Melee ? _saveData.freeMeleeQueue : _saveData.freeRangedQueue;
}

const std::vector<std::string>& UserData::GetFreeUnitQueue(EUnitType type) const {
    return type == EUnitType::Melee ? _saveData.freeMeleeQueue : _saveData.freeRangedQueue;
}

void UserData::CacheFreeUnit(const UnitData& unitData) {
    std::vector<std::string>& queue = FreeQueue(unitData.type);
    queue.push_back(unitData.id);
    OnFreeQueueChanged(unitData.type, queue);
    MarkChanged();
}

void UserData::RemoveFreeUnit(const UnitData& unitData) {
    std::vector<std::string>& queue = FreeQueue(unitData.type);
    // Two owed units of the same kind are two equal ids, so one call takes out one: a, b, a
    // becomes b, a.
    auto found = std::find(queue.begin(), queue.end(), unitData.id);
    if (found != queue.end()) queue.erase(found);
    OnFreeQueueChanged(unitData.type, queue);
    MarkChanged();
}

void UserData::UnlockNewUnit(const std::string& unitId) {
    // This test keeps the list free of duplicates and in order of first unlock.
    if (IsUnitUnlocked(unitId)) return;
    _saveData.unlockedUnits.push_back(unitId);
    MarkChanged();
    OnUnlockedUnitsChanged(_saveData.unlockedUnits);
}

bool UserData::IsUnitUnlocked(const std::string& unitId) const {
    const auto& ids = _saveData.unlockedUnits;
    return std::find(ids.begin(), ids.end(), unitId) != ids.end();
}

void UserData::UpdateHighestUnitLevel(EUnitType unitType, int level) {
    (unitType == EUnitType::Ranged ? _saveData.highestRangedLevel : _saveData.highestMeleeLevel) = level;
    MarkChanged();
}

int UserData::GetHighestUnitLevel(EUnitType unitType) const {
    return unitType == EUnitType::Ranged ? _saveData.highestRangedLevel : _saveData.highestMeleeLevel;
}

void UserData::SetPlayerGridData(const GridData& gridData) {
    // An unchanged board causes no save. Unlike most setters, this one raises no event when the
    // board does change.
    if (!gridData.IsDifferent(_saveData.playerGridData)) return;
    _saveData.playerGridData = gridData;
    MarkChanged();
}

void UserData::SetDisplayName(const std::string& value) {
    if (value == _saveData.displayName) return;
    _saveData.displayName = value;
    MarkChanged();  // a renamed player should stay renamed after a restart
    OnDisplayNameChanged(value);
}

void UserData::SetRateShowRemain(int value) {
    if (value == _saveData.rateShowRemain) return;
    _saveData.rateShowRemain = value;
    MarkChanged();
}

void UserData::CheckNewDay() {
    int today = static_cast<int>(Oxbrace::TimeUtils::GetDayNumber());
    // Tests for a different day, not a later one, so a clock set back also counts as a new day.
    // The initial -1 makes a fresh profile's first check count.
    if (today == _saveData.lastCheckDay) return;
    MarkChanged();
    // Stored before the event, so a listener that calls CheckNewDay again returns at the test
    // above and does not start a second round.
    _saveData.lastCheckDay = today;
    OnNewDay();
}

void UserData::OnSetData(bool hadText) {
    if (hadText) {
        RepairLoadedRecord();
    } else {
        MakeNewProfile();
    }
    // Both paths end here, so the shown balance starts equal to the saved one with no coin flight.
    SetDisplayCoin(_saveData.coin);
}

void UserData::MakeNewProfile() {
    if (!_unitConfigSO) throw std::logic_error("UserData: the unit table is not bound");
    _saveData = SaveData{};
    _saveData.coin = Define::INIT_COIN;
    _saveData.playerGridData = Define::INIT_PLAYER_GRID_DATA();
    for (const auto& [slot, unitId] : _saveData.playerGridData.slotUnitDic) {
        // A unit placed in several slots is unlocked once; its later slots are skipped.
        if (IsUnitUnlocked(unitId)) continue;
        _saveData.unlockedUnits.push_back(unitId);
        const UnitData* row = _unitConfigSO->GetUnitData(unitId);
        // A starting board that names an unknown unit is a configuration error, so it stops here
        // with the unit and slot in the message.
        if (!row) {
            throw std::logic_error("UserData: the starting unit \"" + unitId + "\" (slot " +
                                   std::to_string(slot) + ") is not in the unit table");
        }
        (row->type == EUnitType::Ranged ? _saveData.highestRangedLevel : _saveData.highestMeleeLevel) =
            row->level;
    }
    // Marks the new profile as changed so that it gets saved even if the player does nothing.
    MarkChanged();
}

// A profile saved under a longer campaign (or edited by hand) would otherwise point past the last level
// and leave the game with no army to spawn; a negative balance or count would price and pay wrongly;
// duplicate unlocks would be counted twice by the collection. Each repair is said once, naming the field.
void UserData::RepairLoadedRecord() {
    using Oxbrace::SaveLoadReport;
    SaveData& d = _saveData;
    const int most = std::numeric_limits<int>::max();
    bool repaired = false;
    // Without a table, or with an empty one, the level is left alone, as the upper bound would be
    // -1. With 40 levels a saved 55 becomes 39.
    if (_levelConfigSO && _levelConfigSO->LevelCount() > 0)
        repaired |=
            SaveLoadReport::Clamp(SAVE_KEY, "curLevel", d.curLevel, 0, _levelConfigSO->LevelCount() - 1);
    // The upper bound is the largest int, so only negative values are changed. The |= form still
    // calls Clamp when an earlier field was repaired, so each field gets its own check.
    repaired |= SaveLoadReport::Clamp(SAVE_KEY, "coin", d.coin, 0, most);
    repaired |= SaveLoadReport::Clamp(SAVE_KEY, "buyMeleeCount", d.buyMeleeCount, 0, most);
    repaired |= SaveLoadReport::Clamp(SAVE_KEY, "buyRangedCount", d.buyRangedCount, 0, most);
    repaired |=
        SaveLoadReport::Clamp(SAVE_KEY, "highestMeleeLevel", d.highestMeleeLevel, 0, UnitConfigSO::MAX_LEVEL);
    repaired |= SaveLoadReport::Clamp(SAVE_KEY, "highestRangedLevel", d.highestRangedLevel, 0,
                                      UnitConfigSO::MAX_LEVEL);
    repaired |= SaveLoadReport::Clamp(SAVE_KEY, "rateShowRemain", d.rateShowRemain, 0, 1);

    std::unordered_set<std::string> seen;
    repaired |= SaveLoadReport::LeaveOut(
        SAVE_KEY, "unlockedUnits", d.unlockedUnits,
        [&](const std::string& id) { return seen.insert(id).second; }, "is there twice");
    if (_unitConfigSO) repaired |= DropUnknownUnits();
    // Saves the repaired values, so the same repairs are not needed at the next load.
    if (repaired) MarkChanged();
}

// A board cell outside the board, or a unit the table does not have, would stop the board from being
// built at start; a queued unit of the wrong family would be handed out by the other buy button.
bool UserData::DropUnknownUnits() {
    using Oxbrace::SaveLoadReport;
    bool dropped = false;
    // Valid cells are copied into a second board instead of being erased from the one being looped
    // over.
    GridData kept;
    for (const auto& [slot, unitId] : _saveData.playerGridData.slotUnitDic) {
        const std::string what = SaveLoadReport::Text(unitId) + " in cell " + std::to_string(slot);
        if (slot < 0 || slot >= GridData::SLOT_COUNT)
            SaveLoadReport::NoteLeftOut(
                SAVE_KEY, "playerGridData", what,
                "is off the board (cells 0 to " + std::to_string(GridData::SLOT_COUNT - 1) + ")");
        else if (!_unitConfigSO->GetUnitData(unitId))
            SaveLoadReport::NoteLeftOut(SAVE_KEY, "playerGridData", what, "is not a unit of the unit table");
        else
            kept.slotUnitDic.Set(slot, unitId);
    }
    // The copy differs only if a cell was left out, so an intact board is neither replaced nor
    // reported as changed.
    if (kept.IsDifferent(_saveData.playerGridData)) {
        _saveData.playerGridData = std::move(kept);
        dropped = true;
    }

    for (EUnitType type : {EUnitType::Melee, EUnitType::Ranged}) {
        const std::string field = type == EUnitType::Melee ? "freeMeleeQueue" : "freeRangedQueue";
        dropped |= SaveLoadReport::LeaveOut(
            SAVE_KEY, field, FreeQueue(type),
            [&](const std::string& id) {
                const UnitData* row = _unitConfigSO->GetUnitData(id);
                // The row must exist and be of this queue's family: a ranged id in freeMeleeQueue
                // is dropped, not moved to the other queue.
                return row && row->type == type;
            },
            "is not a " + std::string(ToString(type)) + " unit of the unit table");
    }
    // Unlocks of both families share one list, so here it is enough that the unit exists.
    dropped |= SaveLoadReport::LeaveOut(
        SAVE_KEY, "unlockedUnits", _saveData.unlockedUnits,
        [&](const std::string& id) { return _unitConfigSO->GetUnitData(id) != nullptr; },
        "is not a unit of the unit table");
    return dropped;
}

}  // namespace Quillfen
