#pragma once

#include <functional>

#include <string>
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
class Button;
class GameObject;
}  // namespace engine

namespace Quillfen {

// An on/off switch: one group of objects shows the on state, another the off state, and a press calls
// whatever its owner put in OnClick. The switch keeps no state of its own; its owner tells it what to
// show.
class SwitchButton : public engine::Component {
public:
    std::function<void()> OnClick;

    void UpdateUI(bool isOn);
    // What the switch shows now: true while the on group is up.
    bool IsShownOn() const;

    // A pill that is green with "ON" in one state and grey with "OFF" in the other, named `name`, with
    // its caption on its left, `y` from the middle of `card`.
    static SwitchButton& Build(engine::Transform* card, const std::string& name, const std::string& caption,
                               float y);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> _onGroup;
    engine::Ref<engine::GameObject> _offGroup;
    engine::Ref<engine::Button> _button;

    void Button_OnClick();

    engine::ListenerKey _clickKey;
    bool _bound = false;
};

}  // namespace Quillfen
