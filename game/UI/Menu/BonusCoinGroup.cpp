/*
 * Keeps a label showing the bonus level manager's current coins: enabling subscribes to its change
 * event, and disabling removes the listener again.
 */
#include "game/UI/Menu/BonusCoinGroup.h"

#include "engine/ui/Label.h"
#include "game/BonusLevel/BonusLevelManager.h"
#include "game/Main/CoinCalculator.h"

namespace Quillfen {

BonusCoinGroup::BonusCoinGroup(engine::Label* coinText) : _coinText(coinText) {}

void BonusCoinGroup::OnEnable() {
    if (!_subscribed) {
        _coinKey = BonusLevelManager::OnCurCoinBunusChanged.Add(
            this, &BonusCoinGroup::BonusLevelManager_OnCurCoinBunusChanged);
        _subscribed = true;
    }
    // Changes made while the group was disabled did not reach it, so the label catches up here.
    Draw(BonusLevelManager::I()->CurCoinBonus());
}

void BonusCoinGroup::OnDisable() {
    if (!_subscribed) return;
    BonusLevelManager::OnCurCoinBunusChanged.Remove(_coinKey);
    _subscribed = false;
}

void BonusCoinGroup::BonusLevelManager_OnCurCoinBunusChanged(int coins) {
    Draw(coins);
}

void BonusCoinGroup::Draw(int coins) {
    // Without a label, as after default construction, nothing is drawn.
    if (_coinText) _coinText->text = CoinCalculator::GetNumberText(coins, 10000);
}

}  // namespace Quillfen
