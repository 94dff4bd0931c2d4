#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Transform;
class GameObject;
class Button;
class Label;
}  // namespace engine

namespace Quillfen {

// A one-button message. The action given to Init runs once, after the popup has closed.
//
// A message asked for while another is on screen joins it, a line below (a text already shown is not
// written twice), and the close runs every caller's action in the order they came: the start-up's
// "Internet not available" quits the game when it is closed, whatever was said over it.
class MessagePopup : public BasePopup {
public:
    void Init(const std::string& message, std::function<void()> onClosed = nullptr);
    void OnOpen() override;

    // Opens the message popup showing `message`.
    static MessagePopup* Show(const std::string& message);
    // A fight needs the network: with the connection known to be down, says so and returns true.
    static bool ShowIfOffline();

    // The message popup's template: the message over the OK button, above every other view.
    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Label> _messageText;
    engine::Ref<engine::Button> _okButton;

    void RunActions();

    std::vector<std::string> _messages;  // shown in this opening, oldest first
    std::vector<std::function<void()>> _onClosed;
};

}  // namespace Quillfen
