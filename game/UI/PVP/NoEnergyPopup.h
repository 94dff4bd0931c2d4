#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Transform;
class GameObject;
class Button;
class Label;
}  // namespace engine

namespace Quillfen {

// Out of fights for today: a rewarded ad buys a few more.
class NoEnergyPopup : public BasePopup {
public:
    static constexpr int ENERGY_ADS_AMOUNT = 3;

    bool IsAdPending() const { return _adPending; }

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> _adsButton;
    engine::Ref<engine::Label> _adsButtonText;

    void AdsButton_OnClick();

    bool _adPending = false;
};

}  // namespace Quillfen
