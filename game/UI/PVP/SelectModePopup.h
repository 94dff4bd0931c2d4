#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Transform;
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Quillfen {

// The door to the ladder: shut until shown level 6 or an unlock ad, then the way to the ladder popup.
class SelectModePopup : public BasePopup {
public:
    static constexpr int UNLOCK_SHOWN_LEVEL = 6;

    void OnOpen() override;
    void OnClose() override;

    bool IsAdPending() const { return _adPending; }

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> _activeGroup;
    engine::Ref<engine::GameObject> _disableGroup;
    engine::Ref<engine::Button> _unlockButton;
    engine::Ref<engine::Label> _lockText;
    engine::Ref<engine::Button> _startButton;

    void PVPManager_OnIsUnlockChanged(bool isUnlock);
    void UnlockButton_OnClick();
    void StartButton_OnClick();
    void Unsubscribe();

    engine::ListenerKey _unlockKey;
    bool _subscribed = false;
    bool _adPending = false;
};

}  // namespace Quillfen
