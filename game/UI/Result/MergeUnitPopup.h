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
class UnitInfoUI;
class UnitSkeletonGraphic;
struct UnitData;

// Celebrates a unit level first reached by merging, and from the third level on offers coins for a
// rewarded ad. The coins are paid at most once per opening.
class MergeUnitPopup : public BasePopup {
public:
    static constexpr int MIN_LEVEL_SHOW_ADS_BUTTON = 2;
    static constexpr int PARTICLES = 10;

    // closedCallback runs once the popup has closed, on either path.
    void Init(const UnitData& unitData, std::function<void()> closedCallback);

    int RewardCoin() const { return _rewardCoin; }

    // An ad that answers after the popup has gone pays nothing.
    void OnClose() override;

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<UnitInfoUI> _unitInfoUI;
    engine::Ref<engine::Button> _okButton;
    engine::Ref<engine::Button> _adsButton;
    engine::Ref<engine::Label> _adsButtonText;
    engine::Ref<UnitSkeletonGraphic> _unitSkeletonGraphic;
    engine::Ref<engine::RectTransform> _coinIcon;
    engine::Ref<CoinBar> _coinBar;

    void OkButton_OnClick();
    void AdsButton_OnClick();
    void OnAdResult(bool earned);
    void RefreshButtons();
    void ReleaseLock();

    int _rewardCoin = 0;
    bool _adPending = false;
    bool _paid = false;
    bool _locked = false;
    int _initCount = 0;
};

}  // namespace Quillfen
