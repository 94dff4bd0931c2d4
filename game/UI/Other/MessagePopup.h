#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Quillfen {

// A one-button message. The action given to Init runs once, after the popup has closed.
class MessagePopup : public BasePopup {
public:
    engine::Ref<engine::Label> _messageText;
    engine::Ref<engine::Button> _okButton;

    void Init(const std::string& message, std::function<void()> onClosed = nullptr);

protected:
    void Awake() override;
};

}  // namespace Quillfen
