/*
 * Shows one ladder milestone as a list row and lets the player claim it. Init binds the row to a
 * table entry and subscribes it to the ladder's status checks, whose event calls UpdateUI to
 * redraw from that entry. A press on the claim button goes to PVPManager, which decides whether to
 * pay; the row itself only adds the coin flight. Disabling or destroying the row ends the
 * subscription, and Init must run again to restore it.
 */
#include "game/UI/PVP/PVPRewardItemView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/GameSound.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/Map/MapConfigSO.h"
#include "game/Map/MapManager.h"
#include "game/PVP/PVPManager.h"
#include "game/PVP/PVPRewardData.h"
#include "game/UI/Other/CoinBar.h"
#include "game/UI/Other/CoinFlyUI.h"

namespace Quillfen {

using EStatus = PVPRewardData::EStatus;

void PVPRewardItemView::Awake() {
    if (_claimButton) _claimButton->onClick.Add([this] { ClaimButton_OnClick(); });
}

void PVPRewardItemView::OnDisable() {
    Unsubscribe();
}

void PVPRewardItemView::OnDestroy() {
    Unsubscribe();
}

void PVPRewardItemView::Unsubscribe() {
    // OnDisable and OnDestroy can both get here; the flag lets the key be removed only once.
    if (!_subscribed) return;
    PVPManager::OnCheckedRewardStatus.Remove(_statusKey);
    _subscribed = false;
}

void PVPRewardItemView::Init(const PVPRewardData& data, CoinBar* coinBar) {
    _data = &data;
    _coinBar = coinBar;
    // A list may bind the same row to another entry, so the listener is added just once and reads
    // whatever _data points at now.
    if (!_subscribed) {
        _statusKey = PVPManager::OnCheckedRewardStatus.Add(this, &PVPRewardItemView::UpdateUI);
        _subscribed = true;
    }
    UpdateUI();
}

float PVPRewardItemView::Height() const {
    return _rectTransform ? _rectTransform->SizeDelta().y : 0;
}

void PVPRewardItemView::UpdateUI() {
    if (!_data) return;
    const PVPRewardData& data = *_data;
    // A map is no amount of anything: its row names the map instead (its quantity is 0).
    if (_coinText) _coinText->text = CoinCalculator::GetNumberText(data.quantity, 100000);
    if (_pointText) _pointText->text = std::to_string(data.point);
    if (_lockGroup) _lockGroup->SetActive(data.status == EStatus::Locked);
    if (_claimButton) _claimButton->gameObject().SetActive(data.status == EStatus::CanClaim);
    if (_claimedGroup) _claimedGroup->SetActive(data.status == EStatus::Claimed);
    if (_rewardCanvasGroup) _rewardCanvasGroup->alpha = data.status == EStatus::Locked ? LOCKED_ALPHA : 1;

    // A reused row may still show the picture of another reward type, so all three go off before
    // the matching one goes on.
    for (const auto* image : {&_coinImage, &_unitImage, &_mapImage})
        if (*image) (*image)->gameObject().SetActive(false);
    switch (data.type) {
        case ERewardType::Coin:
            if (_coinImage) {
                _coinImage->sprite = data.icon;
                // Must follow the sprite assignment, since the native size is taken from the
                // sprite.
                _coinImage->SetNativeSize();
                _coinImage->gameObject().SetActive(true);
            }
            break;
        case ERewardType::Unit: {
            const UnitConfigSO* units = MainManager::I()->unitConfigSO;
            const UnitData* unit = units ? units->GetUnitData(data.unitId) : nullptr;
            if (_unitImage) {
                if (unit) _unitImage->sprite = unit->buyIcon();
                _unitImage->gameObject().SetActive(true);
            }
            break;
        }
        case ERewardType::Map: {
            const MapConfigSO* table = MapManager::I()->GetMapConfigSO();
            const MapData* map = table ? table->GetMapData(data.mapId) : nullptr;
            if (_mapImage) {
                if (map) _mapImage->sprite = map->mapUISprite;
                _mapImage->gameObject().SetActive(true);
            }
            // Replaces the number written at the top of this method, so it has to come later;
            // without a map entry the number stays.
            if (_coinText && map) _coinText->text = map->displayName;
            break;
        }
    }
}

void PVPRewardItemView::ClaimButton_OnClick() {
    GameSound::PlayButtonSFX();
    PVPManager& ladder = *PVPManager::I();
    if (!_data) return;
    const PVPRewardData data = *_data;  // the status check below rewrites the row
    // The ladder pays the milestone itself, and only once: a second press pays nothing.
    if (!ladder.ClaimReward(data.id)) return;
    // Unit and map rewards are already paid by now and get no flight; the rest is only the coin
    // animation.
    if (data.type != ERewardType::Coin) return;
    const engine::Vec2 from = _coinImage ? _coinImage->transform().Position().XY() : engine::Vec2{};
    // With no bar the coins land where they started.
    const engine::Vec2 to = _coinBar ? _coinBar->IconPostion() : from;
    CoinFlyUI::Fly(data.quantity, from, to, COIN_PARTICLES, nullptr, CoinFlyUI::ROW_CLAIM_SPEED);
}

}  // namespace Quillfen
