/*
 * Passes a press on to the listeners of OnButtonClicked with the button's tab type; the highlight
 * changes only through UpdateUI.
 */
#include "game/UI/Collection/MyCollectionTabButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/Main/GameSound.h"

namespace Quillfen {

void MyCollectionTabButton::Awake() {
    // Without a button the flag stays false, so a later call can still bind.
    if (_bound || !_button) return;
    _bound = true;
    _button->onClick.Add(this, &MyCollectionTabButton::Button_OnClick);
}

void MyCollectionTabButton::Button_OnClick() {
    GameSound::PlayButtonSFX();
    OnButtonClicked(_tabType);
}

void MyCollectionTabButton::UpdateUI(bool isActive) {
    if (_active && _active->ActiveSelf() != isActive) _active->SetActive(isActive);
}

}  // namespace Quillfen
