/*
 * Mirrors the shown balance into a label through a static event of UserData. OnEnable and
 * OnDisable pair that subscription, while Awake and OnDestroy pair the plus button's listener.
 */
#include "game/UI/Other/CoinBar.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/UI/UIManager.h"
#include "game/Core/GameManager.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/Define.h"
#include "game/Main/GameSound.h"
#include "game/Main/UserData.h"

namespace Quillfen {

engine::Vec2 CoinBar::IconPostion() const {
    // Without an icon a coin flight still gets a target, the bar's own position.
    return _icon ? _icon->transform().Position().XY() : transform().Position().XY();
}

void CoinBar::Awake() {
    if (_plusButton) _plusKey = _plusButton->onClick.Add(this, &CoinBar::PlusButton_OnClick);
}

void CoinBar::OnDestroy() {
    if (_plusButton) _plusButton->onClick.Remove(_plusKey);
}

void CoinBar::OnEnable() {
    // Changes made while the bar was disabled were not heard, so the label is refreshed before
    // listening again. The _subscribed flag keeps the listener from being added twice.
    UserData_OnDisplayCoinChanged(UserData::I()->DisplayCoin());
    if (!_subscribed) {
        _displayCoinKey = UserData::OnDisplayCoinChanged.Add(this, &CoinBar::UserData_OnDisplayCoinChanged);
        _subscribed = true;
    }
}

void CoinBar::OnDisable() {
    if (!_subscribed) return;
    UserData::OnDisplayCoinChanged.Remove(_displayCoinKey);
    _subscribed = false;
}

void CoinBar::UserData_OnDisplayCoinChanged(int value) {
    if (_text) _text->text = CoinCalculator::GetNumberText(value, NUMBER_TEXT_FROM);
}

void CoinBar::PlusButton_OnClick() {
    if (GameManager::I()->GameState.Value() != EGameState::Home) return;
    GameSound::PlayButtonSFX();
    Oxbrace::UIManager::I()->Open(Define::UIName::SHOP_POPUP);
}

}  // namespace Quillfen
