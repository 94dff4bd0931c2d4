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
    const MainManager* main = MainManager::I();
    return main && main->unitConfigSO ? main->unitConfigSO->GetUnitData(unitId) : nullptr;
}

}  // namespace

void BossModeRewardPopup::OpenFor(const BossModeData& bossModeData) {
    const BossModeData row = bossModeData;
    Oxbrace::UIManager::I()->Open<BossModeRewardPopup>(
        Define::UIName::BOSS_MODE_REWARD_POPUP, [row](BossModeRewardPopup* popup) { popup->Init(row); });
}

void BossModeRewardPopup::Grant(const BossModeData& bossModeData) {
    if (const UnitData* unit = UnitOf(bossModeData.unitIdReward)) {
        if (PlayerController* controller = PlayerController::I())
            controller->SpawnPlayerUnit(*unit);
        else if (UserData* profile = UserData::I())
            profile->CacheFreeUnit(*unit);  // no board: it waits as one that found no free cell
    } else {
        engine::Debug::LogError("BossModeRewardPopup: the chest unit \"" + bossModeData.unitIdReward +
                                "\" of boss \"" + bossModeData.bossId + "\" is not in the unit table");
    }
    if (UserData* profile = UserData::I()) profile->AddCoin(bossModeData.coinReward, false);
}

void BossModeRewardPopup::Init(const BossModeData& bossModeData) {
    const int opening = ++_initCount;
    if (_coinRewardText)
        _coinRewardText->text = CoinCalculator::GetNumberText(bossModeData.coinReward, 10000);
    const UnitData* unit = UnitOf(bossModeData.unitIdReward);
    if (_unitRewardImage && unit) _unitRewardImage->sprite = unit->buyIcon();

    if (Oxbrace::UIManager* ui = Oxbrace::UIManager::I(); ui && !_locked) {
        ui->DisableInteract(this);
        _locked = true;
    }
    Grant(bossModeData);

    const engine::Vec2 from = _coinIconTf ? _coinIconTf->Position().XY() : engine::Vec2{};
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

void BossModeRewardPopup::ReleaseLock() {
    if (!_locked) return;
    _locked = false;
    if (Oxbrace::UIManager* ui = Oxbrace::UIManager::I()) ui->EnableInteract(this, false);
}

}  // namespace Quillfen
