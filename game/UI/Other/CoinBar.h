#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Quillfen {

// The shown balance (UserData::DisplayCoin), kept current while the bar is on screen. Its icon is where
// coin flights land; its plus button opens the shop, but only on the home screen.
class CoinBar : public engine::Component {
public:
    static constexpr int NUMBER_TEXT_FROM = 100000;

    engine::Ref<engine::Label> _text;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Button> _plusButton;

    // World position of the icon: the target to give a coin flight.
    engine::Vec2 IconPostion() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UserData_OnDisplayCoinChanged(int value);
    void PlusButton_OnClick();

    engine::ListenerKey _displayCoinKey;
    engine::ListenerKey _plusKey;
    bool _subscribed = false;
};

}  // namespace Quillfen
