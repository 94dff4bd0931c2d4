#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/UI/BaseUIView.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Quillfen {

// A one-button message. Its closed action runs once after the popup has closed.
class MessagePopup : public Oxbrace::BaseUIView {
public:
    engine::Ref<engine::Label> _messageText;
    engine::Ref<engine::Button> _okButton;

    void Init(const std::string& message, std::function<void()> onClosed = nullptr);
    void CloseSelf(bool destroy) override;

protected:
    void Awake() override;

private:
    std::function<void()> _onClosed;
};

}  // namespace Quillfen
