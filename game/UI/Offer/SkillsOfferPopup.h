#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Transform;
class GameObject;
class Button;
}  // namespace engine

namespace Quillfen {

// Pauses the battle while it is open and, for a rewarded ad, has the skills offer used. Any close
// resumes the battle.
class SkillsOfferPopup : public BasePopup {
public:
    void OnOpen() override;

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> _adsButton;

    void AdsButton_OnClick();

    int _opening = 0;
    bool _adPending = false;
};

}  // namespace Quillfen
