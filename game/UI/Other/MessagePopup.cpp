/*
 * Shows a message and stores the caller's action as the base popup's closed callback, so the OK
 * button only has to start the close.
 */
#include "game/UI/Other/MessagePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Main/GameSound.h"

namespace Quillfen {

void MessagePopup::Awake() {
    BasePopup::Awake();
    if (_okButton) _okButton->onClick.Add([this] {
        GameSound::PlayButtonSFX();
        CloseSelf(false);
    });
}

void MessagePopup::Init(const std::string& message, std::function<void()> onClosed) {
    if (_messageText) _messageText->text = message;
    _closedCallback = std::move(onClosed);
}

}  // namespace Quillfen
