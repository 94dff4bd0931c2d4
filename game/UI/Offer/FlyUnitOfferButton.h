#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "game/UI/Offer/FlyOfferFlight.h"

namespace engine {
class Transform;
class Button;
}  // namespace engine

namespace Quillfen {

class UnitSkeletonGraphic;

// A pair of units flying across the home screen while a unit offer is ready; a tap freezes it and
// opens the unit offer popup, whose closing lets it fly on.
class FlyUnitOfferButton : public engine::Component {
public:
    static constexpr const char* FLY_UNIT_OFFER_ANIMATION = "FlyUnitOfferButton";

    bool IsFlying() const { return _animation.IsFlying(); }

    // The unit offer flying across the road between the boards, right to left, with both units on it.
    static FlyUnitOfferButton& Build(engine::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // --- set in the template; the button sits on this same object
    engine::Ref<engine::Button> _button;
    engine::Ref<UnitSkeletonGraphic> _rangedUnitSkeletonGraphic;
    engine::Ref<UnitSkeletonGraphic> _meleeUnitSkeletonGraphic;
    engine::Vec2 _flyFrom{700, 200};
    engine::Vec2 _flyTo{-700, 200};

    void Button_OnClick();
    void IsUnitOfferReady_OnChanged(bool ready);
    void OnAnimationEnd();

    FlyOfferFlight _animation;
    engine::ListenerKey _readyKey;
};

}  // namespace Quillfen
