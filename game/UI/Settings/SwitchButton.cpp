/*
 * Relays button clicks to the owner's OnClick and shows the state given to UpdateUI; a press alone
 * changes nothing on screen.
 */
#include "game/UI/Settings/SwitchButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Quillfen {

void SwitchButton::Awake() {
    if (_bound || !_button) return;
    _clickKey = _button->onClick.Add(this, &SwitchButton::Button_OnClick);
    _bound = true;
}

void SwitchButton::OnDestroy() {
    if (_bound && _button) _button->onClick.Remove(_clickKey);
    _bound = false;
}

void SwitchButton::Button_OnClick() {
    if (OnClick) OnClick();
}

void SwitchButton::UpdateUI(bool isOn) {
    if (_onGroup) _onGroup->SetActive(isOn);
    if (_offGroup) _offGroup->SetActive(!isOn);
}

// Judged by the on group alone, so without one it is false.
bool SwitchButton::IsShownOn() const {
    return _onGroup && _onGroup->ActiveSelf();
}

}  // namespace Quillfen
