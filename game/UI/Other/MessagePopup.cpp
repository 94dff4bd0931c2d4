#include "game/UI/Other/MessagePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Main/GameSound.h"

namespace Quillfen {

void MessagePopup::Awake() {
    if (_okButton) _okButton->onClick.Add([this] {
        GameSound::PlayButtonSFX();
        CloseSelf(false);
    });
}

void MessagePopup::Init(const std::string& message, std::function<void()> onClosed) {
    if (_messageText) _messageText->text = message;
    _onClosed = std::move(onClosed);
}

void MessagePopup::CloseSelf(bool destroy) {
    auto closed = std::move(_onClosed);
    _onClosed = nullptr;
    Oxbrace::BaseUIView::CloseSelf(destroy);
    if (closed) closed();
}

}  // namespace Quillfen
