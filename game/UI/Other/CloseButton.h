#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
class Button;
}  // namespace engine

namespace Oxbrace {
class BaseUIView;
}

namespace Quillfen {

// A button that closes its view the way the view closes itself, so a popup's closing animation and
// closed callback run.
class CloseButton : public engine::Component {
public:
    // The round red cross in the top-right corner of `card`, closing `view` with its animation.
    static CloseButton& Build(engine::Transform* card, Oxbrace::BaseUIView& view);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<Oxbrace::BaseUIView> _view;

    void Button_OnClick();

    engine::ListenerKey _clickKey;
};

}  // namespace Quillfen
