#include "game/Map/MapManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "framework/Save/SaveLoadReport.h"
#include "game/DailyGift/DailyGiftManager.h"
#include "game/Main/UserData.h"
#include "game/Map/MapConfigSO.h"
#include "game/RedDot/RedDotManager.h"

namespace Quillfen {

MapManager::MapManager(MapConfigSO* mapConfigSO) : _mapConfigSO(mapConfigSO) {}

using EStatus = MapData::EStatus;
using EUnlockType = MapData::EUnlockType;

namespace {

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void MapManager::Start() {
    if (_subscribed) return;
    _levelKey = UserData::OnCurLevelChanged.Add(this, &MapManager::UserData_OnCurLevelChanged);
    _subscribed = true;
}

void MapManager::OnDestroy() {
    if (_subscribed) {
        UserData::OnCurLevelChanged.Remove(_levelKey);
        _subscribed = false;
    }
    Oxbrace::SingletonMono<MapManager>::OnDestroy();
}

void MapManager::UserData_OnCurLevelChanged(int) {
    CheckMapsStatus();
}

void MapManager::OnAllDataLoaded() {
    ClaimOwedMaps();
}

void MapManager::ClaimOwedMaps() {
    for (int mapId : DailyGiftManager::I()->TakeOwedMapIds()) ClaimMap(mapId);
}

const MapData* MapManager::FindRow(int mapId) const {
    return _mapConfigSO ? _mapConfigSO->GetMapData(mapId) : nullptr;
}

bool MapManager::IsNotified(int mapId) const {
    return Contains(_saveData.notifiedMaps, mapId);
}

bool MapManager::SetCurMapId(int value) {
    if (value == _saveData.curMapId) return true;
    const MapData* row = FindRow(value);
    if (!row) {
        engine::Debug::LogError("MapManager: there is no map " + std::to_string(value) + " to select");
        return false;
    }
    if (StatusOf(*row) == EStatus::Locked) {
        engine::Debug::LogError("MapManager: map " + std::to_string(value) +
                                " is locked and cannot be selected");
        return false;
    }
    MarkChanged();
    _saveData.curMapId = value;
    OnCurMapIdChanged(value);
    CheckMapsStatus();
    return true;
}

// What the row's status would be now; a value the table cannot give keeps the status it had.
EStatus MapManager::StatusOf(const MapData& row) const {
    if (row.id == _saveData.curMapId) return EStatus::Selected;
    switch (row.unlockType) {
        case EUnlockType::Default:
            return EStatus::Unlocked;
        case EUnlockType::CompleteLevel: {
            // CurLevel counts from 0 and moves on after a win, so shown level n is won once it reaches n.
            return UserData::I()->CurLevel() > row.completeDisplayLevel - 1 ? EStatus::Unlocked
                                                                            : EStatus::Locked;
        }
        case EUnlockType::Reward:
            return Contains(_saveData.claimedMapIds, row.id) ? EStatus::Unlocked : EStatus::Locked;
    }
    return row.status;
}

void MapManager::CheckMapsStatus() {
    if (_mapConfigSO) {
        for (MapData& row : _mapConfigSO->MapDatas()) {
            row.status = StatusOf(row);
            if (row.status == EStatus::Unlocked && !IsNotified(row.id))
                RedDotManager::SetRedDotStatus(ERedDotType::Map, true);
        }
    }
    OnCheckedMapsStatus();
}

void MapManager::ClaimMap(int mapId) {
    _saveData.claimedMapIds.push_back(mapId);
    MarkChanged();
    CheckMapsStatus();
}

void MapManager::ClearNotifyNewMapStatus() {
    RedDotManager::SetRedDotStatus(ERedDotType::Map, false);
    if (!_mapConfigSO) return;
    // Only maps the player can pick count as told about: the map given by the one-time choice is not
    // the player's yet, and claiming it later is news.
    for (const MapData& row : _mapConfigSO->MapDatas()) {
        if (row.status == EStatus::Unlocked && !IsNotified(row.id)) {
            _saveData.notifiedMaps.push_back(row.id);
            MarkChanged();
        }
    }
}

void MapManager::OnSetData(bool hadText) {
    if (!hadText) {
        // The starting maps are the player's from the first moment, so they raise no badge.
        if (_mapConfigSO) {
            for (const MapData& row : _mapConfigSO->MapDatas())
                if (row.unlockType == EUnlockType::Default) _saveData.notifiedMaps.push_back(row.id);
        }
        _saveData.curMapId = DEFAULT_MAP_ID;
        MarkChanged();
    }
    if (!_saveData.alreadyAutoChooseChristmasMap) {
        // Once per profile; no event, the battlefield shows the saved map when it starts.
        _saveData.curMapId = CHRISTMAS_MAP_ID;
        _saveData.alreadyAutoChooseChristmasMap = true;
        MarkChanged();
    }
    if (_mapConfigSO) {
        using Oxbrace::SaveLoadReport;
        // A map the table does not have would leave the battlefield without a picture.
        if (!FindRow(_saveData.curMapId)) {
            SaveLoadReport::Note(SAVE_KEY, "field 'curMapId' is " + std::to_string(_saveData.curMapId) +
                                               ", which is not a map of the map table; it is " +
                                               std::to_string(DEFAULT_MAP_ID) + " now");
            _saveData.curMapId = DEFAULT_MAP_ID;
            MarkChanged();
        }
        auto known = [this](int id) { return FindRow(id) != nullptr; };
        bool leftOut = SaveLoadReport::LeaveOut(SAVE_KEY, "notifiedMaps", _saveData.notifiedMaps, known,
                                                "is not a map of the map table");
        leftOut |= SaveLoadReport::LeaveOut(SAVE_KEY, "claimedMapIds", _saveData.claimedMapIds, known,
                                            "is not a map of the map table");
        if (leftOut) MarkChanged();
    }
    CheckMapsStatus();
}

}  // namespace Quillfen
