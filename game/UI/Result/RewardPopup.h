#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/Reward/RewardData.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Transform;
class GameObject;
class Button;
class Image;
class Label;
}  // namespace engine

namespace Quillfen {

struct UnitData;

// Shows a reward. As a claim it grants the reward the moment it opens and offers it once more for a
// rewarded ad; shown only, the caller grants it and the popup just closes. Each opening pays the
// second time at most once: while the ad is pending the close button is shut, an earned answer ends
// the popup, and an answer that comes after the popup has gone pays nothing.
class RewardPopup : public BasePopup {
public:
    static constexpr int ADS_MULTIPLY = 2;
    static constexpr float CLOSE_BUTTON_DELAY = 3;  // seconds of game time

    void Init(const RewardData& rewardData, bool isShowOnly, const std::string& adsPlacement);
    // One unit of the row, with the row's icon.
    void Init(const UnitData& unitData, bool isShowOnly, const std::string& adsPlacement);

    const RewardData& GetRewardData() const { return _rewardData; }
    const std::string& AdsPlacement() const { return _adsPlacement; }
    bool IsAdPending() const { return _adPending; }

    void OnClose() override;

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _adsButton;
    engine::Ref<engine::Label> _adsButtonText;
    engine::Ref<engine::Label> _quantityText;
    engine::Ref<engine::Label> _unitQuantityText;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Image> _unitImage;

    void CloseButton_OnClick();
    void AdsButton_OnClick();
    void OnAdResult(bool earned);
    void Grant() const;
    void RefreshButtons();

    RewardData _rewardData;
    std::string _adsPlacement;
    bool _isShowOnly = false;
    bool _adPending = false;
    bool _adPaid = false;
    int _initCount = 0;  // an ad answer meant for an earlier opening is dropped
    engine::RoutineHandle _showCloseHandle;
};

}  // namespace Quillfen
