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

class BaseUnit;
class CoinBar;

// Sells a unit dropped on the sell target: its refund, or twice that after a rewarded ad. Only the
// two paying paths sell; closing it otherwise keeps the unit. Each opening pays and removes the unit
// at most once, whatever order or number of answers the ad gives.
class RefundPopup : public BasePopup {
public:
    static constexpr int NUMBER_TEXT_FROM = 100000;
    static constexpr int PLAIN_PARTICLES = 5;
    static constexpr int DOUBLED_PARTICLES = 10;

    void Init(BaseUnit& refundUnit, std::function<void(BaseUnit&)> refundCallback);

    int RefundCoin() const { return _refundCoin; }
    bool IsAdPending() const { return _adPending; }

    // An ad that answers after the popup has gone pays nothing; a sale already paid is completed.
    void OnClose() override;

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> _adsButton;
    engine::Ref<engine::Button> _collectButton;
    engine::Ref<engine::Button> _closeButton;  // the template's close control; shut while an ad is pending
    engine::Ref<engine::Label> _adsButtonText;
    engine::Ref<engine::Label> _collectButtonText;
    engine::Ref<CoinBar> _coinBar;
    engine::Ref<engine::RectTransform> _coinIcon;

    void CollectButton_OnClick();
    void AdsButton_OnClick();
    void OnAdResult(bool earned);
    void Pay(int multiplier);
    void CompleteSale();
    void RefreshButtons();
    void ReleaseLock();

    engine::Ref<BaseUnit> _refundUnit;
    std::function<void(BaseUnit&)> _refundCallback;
    int _refundCoin = 0;
    bool _adPending = false;
    bool _paid = false;
    bool _locked = false;
    int _initCount = 0;  // an ad answer meant for an earlier sale is dropped
};

}  // namespace Quillfen
