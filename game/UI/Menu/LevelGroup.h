#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/UI/Menu/LevelProgressItemView.h"

namespace engine {
class Transform;
class Label;
}  // namespace engine

namespace Quillfen {

// The level strip: the levels in blocks of as many items as it has, the current one marked.
class LevelGroup : public engine::Component {
public:
    // Draws the 0-based level.
    void Draw(int level);

    // The strip of the home screen's top bar: the level's number and a dot for each of five levels.
    static LevelGroup& Build(engine::Transform* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Label> _levelText;
    std::vector<engine::Ref<LevelProgressItemView>> _levelProgressItemViews;

    void UserData_OnCurLevelChanged(int level);

    engine::ListenerKey _levelKey;
    bool _subscribed = false;
};

}  // namespace Quillfen
