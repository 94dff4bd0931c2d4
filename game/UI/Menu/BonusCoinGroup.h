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
    engine::Ref<engine::Label> _coinText;

    void Draw(int coins);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BonusLevelManager_OnCurCoinBunusChanged(int coins);

    engine::ListenerKey _coinKey;
    bool _subscribed = false;
};

}  // namespace Quillfen
