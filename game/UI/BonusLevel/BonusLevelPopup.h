#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Transform;
class GameObject;
class Button;
}  // namespace engine

namespace Quillfen {

// The offer of a bonus fight after a win: watch an ad and the bonus army is set up for the home menu's
// Start button; decline and nothing is recorded, so the offer comes again at this level.
class BonusLevelPopup : public BasePopup {
public:
    void OnOpen() override;

    bool IsWaitingForAd() const { return _waitingForAd; }

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> _playButton;
    engine::Ref<engine::Button> _noThanksButton;

    void PlayButton_OnClick();
    void NoThanksButton_OnClick();
    void OnRewardResult(bool earned, int opening);
    static void PlayBonusLevel();

    int _opening = 0;
    bool _waitingForAd = false;
    bool _buttonsBound = false;
};

}  // namespace Quillfen
