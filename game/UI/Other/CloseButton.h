#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace Oxbrace {
class BaseUIView;
}

namespace Quillfen {

// A button that closes its view the way the view closes itself, so a popup's closing animation and
// closed callback run.
class CloseButton : public engine::Component {
public:
    engine::Ref<engine::Button> _button;
    engine::Ref<Oxbrace::BaseUIView> _view;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Button_OnClick();

    engine::ListenerKey _clickKey;
};

}  // namespace Quillfen
