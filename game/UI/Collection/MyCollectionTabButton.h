#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/UI/Collection/ECollectionTabType.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Quillfen {

// One of the collection's tab buttons, with the highlight that marks the tab shown.
class MyCollectionTabButton : public engine::Component {
public:
    engine::Event<ECollectionTabType> OnButtonClicked;

    engine::Ref<engine::Button> _button;
    ECollectionTabType _tabType = ECollectionTabType::Ranger;
    engine::Ref<engine::GameObject> _active;

    ECollectionTabType TabType() const { return _tabType; }
    void UpdateUI(bool isActive);

protected:
    void Awake() override;

private:
    void Button_OnClick();

    bool _bound = false;
};

}  // namespace Quillfen
