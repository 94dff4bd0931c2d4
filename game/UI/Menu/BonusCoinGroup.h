#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace Quillfen {

// The coins collected so far in a bonus fight, shown on the home screen while one is set up or runs.
class BonusCoinGroup : public engine::Component {
public:
    void Draw(int coins);

    BonusCoinGroup() = default;
    // The home screen hands the group the label it writes the coins on.
    explicit BonusCoinGroup(engine::Label* coinText);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Label> _coinText;

    void BonusLevelManager_OnCurCoinBunusChanged(int coins);

    engine::ListenerKey _coinKey;
    bool _subscribed = false;
};

}  // namespace Quillfen
