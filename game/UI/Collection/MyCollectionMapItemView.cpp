/*
 * Fills a map's card from its table row, then shows the one group that fits the row's current
 * status. Init stores a pointer to the row and no copy, so it must come before Show for anything
 * to be drawn. Show hooks UpdateUI to the map manager's status event, and hiding or destroying the
 * card unhooks it. A press changes nothing on the card itself: it passes the map's id to the
 * manager.
 */
#include "game/UI/Collection/MyCollectionMapItemView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Main/GameSound.h"
#include "game/Map/MapData.h"
#include "game/Map/MapManager.h"

namespace Quillfen {

namespace {

using EStatus = MapData::EStatus;
using EUnlockType = MapData::EUnlockType;

void SetShown(engine::GameObject* go, bool shown) {
    if (go && go->ActiveSelf() != shown) go->SetActive(shown);
}

}  // namespace

void MyCollectionMapItemView::Awake() {
    // A repeated call must not add a second handler, or one press would select twice. With no
    // button the flag stays false.
    if (_buttonBound || !_selectButton) return;
    _buttonBound = true;
    _selectButton->onClick.Add(this, &MyCollectionMapItemView::SelectButton_OnClick);
}

void MyCollectionMapItemView::Init(const MapData& mapData) {
    _mapData = &mapData;
    if (_title) _title->text = mapData.displayName;
    if (_image) _image->sprite = mapData.mapUISprite;
    if (_blackImage) _blackImage->sprite = mapData.mapUISprite;
    // Only the lock wording depends on the unlock type: a completeDisplayLevel of 5 reads
    // "Completed level 5", while a reward map shows neither the text nor its background.
    switch (mapData.unlockType) {
        case EUnlockType::Reward:
            if (_lockText) SetShown(&_lockText->gameObject(), false);
            SetShown(_bgLockText.Get(), false);
            break;
        case EUnlockType::CompleteLevel:
            if (_lockText)
                _lockText->text = "Completed level " + std::to_string(mapData.completeDisplayLevel);
            break;
        case EUnlockType::Default:
            break;  // the template's own words stand
    }
}

void MyCollectionMapItemView::Show() {
    // A second Add would overwrite the only stored key and leave the first subscription with no
    // way to remove it.
    if (!_listening) {
        _statusKey = MapManager::OnCheckedMapsStatus.Add(this, &MyCollectionMapItemView::UpdateUI);
        _listening = true;
    }
    // The event reports only later changes, so the present status is drawn here.
    UpdateUI();
}

void MyCollectionMapItemView::UpdateUI() {
    if (!_mapData) return;
    SetShown(_lockGroup.Get(), _mapData->status == EStatus::Locked);
    SetShown(_unlockGroup.Get(), _mapData->status == EStatus::Unlocked);
    SetShown(_selectedGroup.Get(), _mapData->status == EStatus::Selected);
}

// The manager refuses a map the player does not have, so a stale press on a locked card changes
// nothing.
void MyCollectionMapItemView::SelectButton_OnClick() {
    GameSound::PlayButtonSFX();
    if (_mapData) MapManager::I()->SetCurMapId(_mapData->id);
}

void MyCollectionMapItemView::StopListening() {
    if (!_listening) return;
    MapManager::OnCheckedMapsStatus.Remove(_statusKey);
    _listening = false;
}

void MyCollectionMapItemView::OnDisable() {
    StopListening();
}

void MyCollectionMapItemView::OnDestroy() {
    StopListening();
}

}  // namespace Quillfen
