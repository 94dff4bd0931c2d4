#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/UI/Collection/ECollectionTabType.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Transform;
class GameObject;
}  // namespace engine

namespace Quillfen {

class MyCollectionScroll;
class MyCollectionTabButton;

// Everything the player can collect, on four tabs: the ranged units, the melee units, the battle skills
// and the maps. Every opening starts on the ranged units.
class MyCollectionPopup : public BasePopup {
public:
    void ChangeTab(ECollectionTabType tab);
    ECollectionTabType CurTab() const { return _curTab; }

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<engine::Ref<MyCollectionTabButton>> _tabButtons;
    std::vector<engine::Ref<MyCollectionScroll>> _scrolls;

    ECollectionTabType _curTab = ECollectionTabType::Ranger;
    bool _tabsBound = false;
};

}  // namespace Quillfen
