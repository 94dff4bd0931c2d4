#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/RedDot/ERedDotType.h"

namespace Quillfen {

// Sits on a badge in the menus and says whether any of its features wants attention; the badge's
// template binds OnCheckedRedDotStats to showing or hiding the dot.
class RedDotListener : public engine::Component {
public:
    std::vector<ERedDotType> _redDotTypes;
    engine::Event<bool> OnCheckedRedDotStats;

    // Raises OnCheckedRedDotStats every time, changed or not.
    void CheckRedDotStatus();
    bool IsWatching(ERedDotType type) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RedDotManager_OnRedDotStatusChanged(ERedDotType type, bool status);

    engine::ListenerKey _statusKey;
    bool _subscribed = false;
};

}  // namespace Quillfen
