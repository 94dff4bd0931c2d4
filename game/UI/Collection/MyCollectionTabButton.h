#pragma once

#include <string>
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/UI/Collection/ECollectionTabType.h"

namespace engine {
class Transform;
class Button;
class GameObject;
}  // namespace engine

namespace Quillfen {

// One of the collection's tab buttons, with the highlight that marks the tab shown.
class MyCollectionTabButton : public engine::Component {
public:
    engine::Event<ECollectionTabType> OnButtonClicked;

    ECollectionTabType TabType() const { return _tabType; }
    void UpdateUI(bool isActive);

    // The `index`-th tab button along the top of the collection's `card`, with its highlight.
    static MyCollectionTabButton& Build(engine::Transform* card, const std::string& name,
                                        const std::string& caption, ECollectionTabType type, int index);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> _button;
    ECollectionTabType _tabType = ECollectionTabType::Ranger;
    engine::Ref<engine::GameObject> _active;

    void Button_OnClick();

    bool _bound = false;
};

}  // namespace Quillfen
