#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Button;
}

namespace Quillfen {

// Pauses the battle while it is open and, for a rewarded ad, has the skills offer used. Any close
// resumes the battle.
class SkillsOfferPopup : public BasePopup {
public:
    engine::Ref<engine::Button> _adsButton;

    void OnOpen() override;

protected:
    void Awake() override;

private:
    void AdsButton_OnClick();

    int _opening = 0;
    bool _adPending = false;
};

}  // namespace Quillfen
