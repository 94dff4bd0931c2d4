/*
 * Runs the shop row that pays coins for a watched ad. Init copies the shop's numbers into the
 * labels, a press checks the daily limit and starts the ad, and the ad's result comes back to
 * OnAdsResult, which claims the coins, flies them to the coin bar and runs Init again.
 */
#include "game/UI/Shop/ShopAdsBundleItemView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameSound.h"
#include "game/Main/UserData.h"
#include "game/Shop/ShopManager.h"
#include "game/UI/Other/CoinBar.h"
#include "game/UI/Other/CoinFlyUI.h"
#include "game/UI/Other/MessagePopup.h"

namespace Quillfen {

void ShopAdsBundleItemView::Awake() {
    // Without a button _bound stays false, so OnDestroy has no listener to remove; once bound, a
    // second call adds none.
    if (_bound || !_button) return;
    _clickKey = _button->onClick.Add(this, &ShopAdsBundleItemView::Button_OnClick);
    _bound = true;
}

void ShopAdsBundleItemView::OnDestroy() {
    if (_bound && _button) _button->onClick.Remove(_clickKey);
    _bound = false;
}

std::string ShopAdsBundleItemView::RemainingText(int watched, int limit) {
    // Floored at zero: 7 watched of 5 reads 0/5 in the red code, while 2 of 5 reads 3/5 in the
    // green one.
    const int remaining = std::max(limit - watched, 0);
    const char* color = remaining > 0 ? GREEN_COLOR_CODE : RED_COLOR_CODE;
    return "Remaining\n Today\n (<" + std::string(color) + ">" + std::to_string(remaining) + "/" +
           std::to_string(limit) + "</color>)";
}

void ShopAdsBundleItemView::Init() {
    const ShopManager& shop = *ShopManager::I();
    int watched = shop.AdsBundleWatched();
    int limit = shop.DailyAdsBundleLimit();
    _rewardQuantity = ShopManager::AdsBundleReward();
    if (_quantityText) _quantityText->text = CoinCalculator::GetNumberText(_rewardQuantity, NUMBER_TEXT_FROM);
    if (_remainingText) _remainingText->text = RemainingText(watched, limit);
}

void ShopAdsBundleItemView::Button_OnClick() {
    GameSound::PlayButtonSFX();
    if (!ShopManager::I()->CanClaimAdsBundle()) {
        MessagePopup::Show(Define::KeyText::AD_LIMIT_REACHED);
        return;
    }
    // The row may be destroyed before the ad ends, so the callback holds a Ref and tests it
    // instead of using a bare this.
    GameAds::I()->ShowReward(
        [self = engine::Ref<ShopAdsBundleItemView>(this)](bool earned) {
            if (self) self->OnAdsResult(earned);
        },
        Define::AdsPlacement::FREE_COIN_PACKAGE);
}

void ShopAdsBundleItemView::OnAdsResult(bool earned) {
    if (!earned) return;
    // The flight carries what was credited; it is what the row showed unless the prices moved meanwhile,
    // and flying anything else would leave the shown balance off the real one.
    int credited = ShopManager::I()->ClaimAdsBundle();
    if (credited > 0) {
        engine::Vec2 from = _button ? _button->transform().Position().XY() : transform().Position().XY();
        // With no coin bar the flight ends where it starts.
        engine::Vec2 to = _coinBar ? _coinBar->IconPostion() : from;
        CoinFlyUI::Fly(credited, from, to, COIN_FLY_PARTICLES, nullptr, CoinFlyUI::ROW_CLAIM_SPEED);
    }
    // Runs even when nothing was credited, so the count and next reward are read afresh after
    // every earned ad.
    Init();
}

}  // namespace Quillfen
