/*
 * Gathers the texts and close actions of one opening. OnOpen empties both lists, so Init has to
 * come after it, as in Show; BasePopup's closed callback then leads to RunActions.
 */
#include "game/UI/Other/MessagePopup.h"

#include <algorithm>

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

void MessagePopup::OnOpen() {
    BasePopup::OnOpen();
    _messages.clear();
    _onClosed.clear();
}

void MessagePopup::Init(const std::string& message, std::function<void()> onClosed) {
    // Only the text is checked for repeats, and the action is stored regardless: "A", "B", "A"
    // shows two lines but can run three actions.
    if (std::find(_messages.begin(), _messages.end(), message) == _messages.end())
        _messages.push_back(message);
    if (onClosed) _onClosed.push_back(std::move(onClosed));
    if (_messageText) {
        std::string text;
        for (const std::string& line : _messages) text += (text.empty() ? "" : "\n") + line;
        _messageText->text = text;
    }
    _closedCallback = [this] { RunActions(); };
}

void MessagePopup::RunActions() {
    std::vector<std::function<void()>> actions;
    // Swapped out before the loop, so an action that shows another message fills a fresh list
    // instead of changing the one being walked.
    actions.swap(_onClosed);
    _messages.clear();
    for (const auto& action : actions) action();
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
