/*
 * Plays the button sound and asks the linked view to close without destroying it, keeping its
 * click subscription from Awake until OnDestroy.
 */
#include "game/UI/Other/CloseButton.h"

#include "engine/ui/Button.h"
#include "framework/UI/BaseUIView.h"
#include "game/Main/GameSound.h"

namespace Quillfen {

void CloseButton::Awake() {
    if (_button) _clickKey = _button->onClick.Add(this, &CloseButton::Button_OnClick);
}

void CloseButton::OnDestroy() {
    if (_button) _button->onClick.Remove(_clickKey);
}

void CloseButton::Button_OnClick() {
    GameSound::PlayButtonSFX();
    if (_view) _view->CloseSelf(false);
}

}  // namespace Quillfen
