#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
class Button;
class Label;
}  // namespace engine

namespace Quillfen {

class CoinBar;

// The shop's row of the daily ad coin bundle: what the next bundle pays, how many of today's are
// claimed, and the button that plays an ad for it.
class ShopAdsBundleItemView : public engine::Component {
public:
    static constexpr const char* GREEN_COLOR_CODE = "#BBEEA4";
    static constexpr const char* RED_COLOR_CODE = "#FF8000";
    static constexpr int NUMBER_TEXT_FROM = 100000;
    static constexpr int COIN_FLY_PARTICLES = 5;

    // Fills the row from the shop: the next bundle's coins and today's count against the limit.
    void Init();

    // The remaining line once `watched` of today's `limit` bundles were claimed: how many are left of the
    // limit, in green while some are left.
    static std::string RemainingText(int watched, int limit);

    int RewardQuantity() const { return _rewardQuantity; }

    // The shop's row: the coins an ad gives, the ads left today and the button, paying into `coinBar`.
    static ShopAdsBundleItemView& Build(engine::Transform* card, CoinBar& coinBar);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Label> _quantityText;
    engine::Ref<engine::Label> _remainingText;
    engine::Ref<CoinBar> _coinBar;

    void Button_OnClick();
    void OnAdsResult(bool earned);

    int _rewardQuantity = 0;
    engine::ListenerKey _clickKey;
    bool _bound = false;
};

}  // namespace Quillfen
