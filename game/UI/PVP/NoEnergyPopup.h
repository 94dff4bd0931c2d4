#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Quillfen {

// Out of fights for today: a rewarded ad buys a few more.
class NoEnergyPopup : public BasePopup {
public:
    static constexpr int ENERGY_ADS_AMOUNT = 3;

    engine::Ref<engine::Button> _adsButton;
    engine::Ref<engine::Label> _adsButtonText;

    bool IsAdPending() const { return _adPending; }

protected:
    void Awake() override;

private:
    void AdsButton_OnClick();

    bool _adPending = false;
};

}  // namespace Quillfen
