#include "game/UI/Other/MessagePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Network/InternetChecker.h"
#include "framework/UI/UIManager.h"
#include "game/Main/Define.h"
#include "game/Main/GameSound.h"

namespace Quillfen {

void MessagePopup::Awake() {
    BasePopup::Awake();
    if (_okButton)
        _okButton->onClick.Add([this] {
            GameSound::PlayButtonSFX();
            CloseSelf(false);
        });
}

void MessagePopup::Init(const std::string& message, std::function<void()> onClosed) {
    if (_messageText) _messageText->text = message;
    _closedCallback = std::move(onClosed);
}

MessagePopup* MessagePopup::Show(const std::string& message) {
    MessagePopup* popup = Oxbrace::UIManager::I()->Open<MessagePopup>(Define::UIName::MESSAGE_POPUP);
    if (popup) popup->Init(message);
    return popup;
}

bool MessagePopup::ShowIfOffline() {
    if (Oxbrace::InternetChecker::I()->InternetStatus()) return false;
    Show(Define::KeyText::INTERNET_NOT_AVAILABLE);
    return true;
}

}  // namespace Quillfen
