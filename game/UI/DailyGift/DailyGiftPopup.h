#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Transform;
class GameObject;
class Button;
}  // namespace engine

namespace Quillfen {

class DailyGiftItemView;

// The gift calendar: one day view per gift, the claimed days dark, and the button that claims today's
// gift while one is due.
class DailyGiftPopup : public BasePopup {
public:
    void OnOpen() override;
    void OnClose() override;

    void Refresh();

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> _claimButton;
    std::vector<engine::Ref<DailyGiftItemView>> _itemViews;

    void ClaimButton_OnClick();
    void StopListening();

    engine::ListenerKey _lastClaimDayKey;
    bool _listening = false;
    bool _buttonBound = false;
};

}  // namespace Quillfen
