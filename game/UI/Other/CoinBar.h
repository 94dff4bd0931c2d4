#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "game/UI/Kit/UiKit.h"

namespace engine {
class Transform;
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
    // Where the bar sits in the top bar of the home screen; popups that show one put it in the same
    // place, over the home screen's.
    static constexpr engine::Vec2 HOME_PLACE{-305, -62};

    // World position of the icon: the target to give a coin flight.
    engine::Vec2 IconPostion() const;

    // A dark pill with a coin, the shown balance and a green plus: 420 x 110, at `position` from `anchor`.
    static CoinBar& Build(engine::Transform* parent, ui::Anchor anchor = ui::Anchor::Top(),
                          engine::Vec2 position = HOME_PLACE);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Label> _text;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Button> _plusButton;

    void UserData_OnDisplayCoinChanged(int value);
    void PlusButton_OnClick();

    engine::ListenerKey _displayCoinKey;
    engine::ListenerKey _plusKey;
    bool _subscribed = false;
};

}  // namespace Quillfen
