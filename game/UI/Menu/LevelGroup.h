#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/UI/Menu/LevelProgressItemView.h"

namespace engine {
class Label;
}

namespace Quillfen {

// The level strip: the levels in blocks of as many items as it has, the current one marked.
class LevelGroup : public engine::Component {
public:
    engine::Ref<engine::Label> _levelText;
    std::vector<engine::Ref<LevelProgressItemView>> _levelProgressItemViews;

    // Draws the 0-based level.
    void Draw(int level);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UserData_OnCurLevelChanged(int level);

    engine::ListenerKey _levelKey;
    bool _subscribed = false;
};

}  // namespace Quillfen
