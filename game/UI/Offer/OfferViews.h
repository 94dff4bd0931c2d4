#pragma once

namespace engine {
class Transform;
}

namespace Quillfen {

// The ad offers: the coin, unit and skills offer popups, the pooled bubble over a cell, and the two
// flying offers of the home screen.
struct OfferViews {
    static constexpr const char* BUBBLE_OFFER_BUTTON = "Offers/BubbleOfferButton";

    static void Register();
    // The flying coin and unit offers, added to the home screen's controls.
    static void AddFlyOfferButtons(engine::Transform* parent);
};

}  // namespace Quillfen
