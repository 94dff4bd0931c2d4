#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/SequenceHandle.h"
#include "framework/UI/BaseUIView.h"
#include "game/Core/ETutorialStep.h"
#include "game/UI/Unit/BuyUnitButton.h"

namespace engine {
class Transform;
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Quillfen {

class UnitConfigSO;

// The home screen of the first two levels: one hint at a time for the saved tutorial step, a finger
// that shows the drag, and buy buttons that only take the buy the step asks for.
class GameTutorialMenu : public Oxbrace::BaseUIView {
public:
    static constexpr int TUTORIAL_FROM_SLOT = 12;
    static constexpr int TUTORIAL_TO_SLOT = 2;
    static constexpr float FINGER_MOVE_SECONDS = 1.5f;
    static constexpr float FINGER_REST_SECONDS = 0.5f;

    void OnOpen() override;
    void OnClose() override;

    // Buys only what the step asks for and only with the coins for it; anything else is ignored.
    void OnBuyButtonClicked(EUnitType unitType, BuyUnitButton::EState state);
    void HandleMoveUnitTutorial(ETutorialStep step);
    bool FingerMoving() const { return _seq.IsActive(); }

    static engine::GameObject& Build(engine::Transform* parent, const UnitConfigSO& units);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> _settingButton;
    engine::Ref<BuyUnitButton> _buyMeleeButton;
    engine::Ref<BuyUnitButton> _buyRangedButton;
    engine::Ref<engine::Button> _startButton;
    engine::Ref<engine::GameObject> _buyRangedTutorial;
    engine::Ref<engine::GameObject> _moveUnitTutorial;
    engine::Ref<engine::GameObject> _startTutorial;
    engine::Ref<engine::GameObject> _buyMeleeTutorial;
    engine::Ref<engine::RectTransform> _moveUnitTutorialFinger;

    void TutorialManager_OnTutorialStepChanged(ETutorialStep step);
    void UserData_OnBuyUnitCountChanged(EUnitType type, int count);
    void StartButton_OnClick();
    void RefreshPrices();

    engine::SequenceHandle _seq;
    engine::ListenerKey _stepKey;
    engine::ListenerKey _buyCountKey;
    bool _subscribed = false;
    bool _bound = false;
};

}  // namespace Quillfen
