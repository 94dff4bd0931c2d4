#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "game/UI/Offer/FlyOfferFlight.h"

namespace engine {
class Transform;
class Button;
class Label;
}  // namespace engine

namespace Quillfen {

// A coin offer flying across the home screen while one is ready; a tap freezes it and opens the coin
// offer popup, whose closing lets it fly on.
class FlyCoinOfferButton : public engine::Component {
public:
    static constexpr const char* FLY_COIN_OFFER_ANIMATION = "FlyCoinOfferButton";

    int CoinAmount() const { return _coinAmount; }
    bool IsFlying() const { return _animation.IsFlying(); }

    // The coin offer flying across the road between the boards, left to right.
    static FlyCoinOfferButton& Build(engine::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // --- set in the template
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Label> _amountText;
    engine::Vec2 _flyFrom{-700, 0};
    engine::Vec2 _flyTo{700, 0};

    void Button_OnClick();
    void IsCoinOfferReady_OnChanged(bool ready);
    void OnAnimationEnd();

    FlyOfferFlight _animation;
    int _coinAmount = 0;
    engine::ListenerKey _readyKey;
};

}  // namespace Quillfen
