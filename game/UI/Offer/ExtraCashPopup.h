#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Transform;
class GameObject;
class Button;
class Label;
class RectTransform;
}  // namespace engine

namespace Quillfen {

class CoinBar;

// Offers a sum of coins for a rewarded ad. The claim action credits the coins as soon as the ad is
// watched, and they then fly to the coin bar; one opening pays at most once, and an ad answering after
// the popup has gone pays nothing.
class ExtraCashPopup : public BasePopup {
public:
    static constexpr int PARTICLES = 5;

    void Init(int coinAmount, std::function<void()> onClaimClick, std::function<void()> onClosePopup);

    int CoinAmount() const { return _coinAmount; }
    bool IsAdPending() const { return _adPending; }

    void OnClose() override;

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> _adsButton;
    engine::Ref<engine::Label> _adsButtonText;
    engine::Ref<engine::RectTransform> _coinIcon;
    engine::Ref<CoinBar> _coinBar;

    void AdsButton_OnClick();
    void OnAdResult(bool earned);
    void ReleaseLock();

    std::function<void()> _onClaimClick;
    std::function<void()> _onClosePopup;
    int _coinAmount = 0;
    int _opening = 0;
    bool _adPending = false;
    bool _paid = false;
    bool _locked = false;
};

}  // namespace Quillfen
