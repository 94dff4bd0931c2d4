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
    engine::Event<bool> OnCheckedRedDotStats;

    // Raises OnCheckedRedDotStats every time, changed or not.
    void CheckRedDotStatus();
    bool IsWatching(ERedDotType type) const;

    RedDotListener() = default;
    // The badges it listens to, as the button that carries it names them.
    explicit RedDotListener(std::vector<ERedDotType> redDotTypes);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<ERedDotType> _redDotTypes;

    void RedDotManager_OnRedDotStatusChanged(ERedDotType type, bool status);

    engine::ListenerKey _statusKey;
    bool _subscribed = false;
};

}  // namespace Quillfen
