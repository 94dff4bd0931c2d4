/*
 * Pays out an opened boss chest and shows it on a screen that closes itself. Init fills the
 * widgets, locks input, grants the reward at once and starts the coin flight, whose end closes the
 * screen and unlocks input. Since payment does not wait for the flight, an early close loses
 * nothing. One flag pairs each lock with one release, whichever of landing, closing or destruction
 * comes first.
 */
#include "game/UI/BossMode/BossModeRewardPopup.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIManager.h"
#include "game/Core/BossModeData.h"
#include "game/Core/PlayerController.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/Define.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/UI/Other/CoinBar.h"
#include "game/UI/Other/CoinFlyUI.h"

namespace Quillfen {

namespace {

const UnitData* UnitOf(const std::string& unitId) {
    const UnitConfigSO* units = MainManager::I()->unitConfigSO;
    return units ? units->GetUnitData(unitId) : nullptr;
}

}  // namespace

void BossModeRewardPopup::OpenFor(const BossModeData& bossModeData) {
    // The callback holds its own copy, so it stays valid if the screen opens after the caller's
    // row is gone.
    const BossModeData row = bossModeData;
    Oxbrace::UIManager::I()->Open<BossModeRewardPopup>(
        Define::UIName::BOSS_MODE_REWARD_POPUP, [row](BossModeRewardPopup* popup) { popup->Init(row); });
}

void BossModeRewardPopup::Grant(const BossModeData& bossModeData) {
    if (const UnitData* unit = UnitOf(bossModeData.unitIdReward)) {
        PlayerController::I()->SpawnPlayerUnit(*unit);
    } else {
        // A missing unit is logged and does not stop the payout: the coins below are still
        // credited.
        engine::Debug::LogError("BossModeRewardPopup: the chest unit \"" + bossModeData.unitIdReward +
                                "\" of boss \"" + bossModeData.bossId + "\" is not in the unit table");
    }
    UserData::I()->AddCoin(bossModeData.coinReward, false);
}

void BossModeRewardPopup::Init(const BossModeData& bossModeData) {
    // Numbers this payout. If a second chest is shown while the first one's coins fly, the late
    // callback compares 1 with 2 and leaves the screen open.
    const int opening = ++_initCount;
    if (_coinRewardText)
        _coinRewardText->text = CoinCalculator::GetNumberText(bossModeData.coinReward, 10000);
    const UnitData* unit = UnitOf(bossModeData.unitIdReward);
    if (_unitRewardImage && unit) _unitRewardImage->sprite = unit->buyIcon();

    // A second Init under a held lock must not lock again, because ReleaseLock enables input only
    // once.
    if (!_locked) {
        Oxbrace::UIManager::I()->DisableInteract(this);
        _locked = true;
    }
    Grant(bossModeData);

    const engine::Vec2 from = _coinIconTf ? _coinIconTf->Position().XY() : engine::Vec2{};
    // Without a coin bar the flight ends where it starts.
    const engine::Vec2 to = _coinBar ? _coinBar->IconPostion() : from;
    engine::Ref<BossModeRewardPopup> self(this);
    CoinFlyUI::Fly(bossModeData.coinReward, from, to, COIN_PARTICLES, [self, opening] {
        if (self && self->_initCount == opening) self->CoinsLanded();
    });
}

void BossModeRewardPopup::CoinsLanded() {
    CloseSelf(false);
    ReleaseLock();
}

void BossModeRewardPopup::OnClose() {
    BaseUIView::OnClose();
    ReleaseLock();
}

void BossModeRewardPopup::OnDestroy() {
    ReleaseLock();
    BaseUIView::OnDestroy();
}

// Can be called repeatedly: the flag is cleared first, so later calls return at once.
void BossModeRewardPopup::ReleaseLock() {
    if (!_locked) return;
    _locked = false;
    // Also on destruction, which tearing down reaches after the view manager may be gone.
    if (Oxbrace::UIManager::IsSingletonAlive()) Oxbrace::UIManager::I()->EnableInteract(this, false);
}

}  // namespace Quillfen
