#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Quillfen {

class CoinBar;
struct PVPRewardData;

// One milestone: the points it needs, what it pays, and whether it is locked, waiting or taken. It
// follows the ladder's status checks for as long as it is on screen.
class PVPRewardItemView : public engine::Component {
public:
    static constexpr float LOCKED_ALPHA = 0.5f;
    static constexpr int COIN_PARTICLES = 5;

    // data lives in the reward table, which outlives the row.
    void Init(const PVPRewardData& data, CoinBar* coinBar);
    void UpdateUI();
    float Height() const;
    const PVPRewardData* Data() const { return _data; }

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Label> _pointText;
    engine::Ref<engine::Label> _coinText;
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::GameObject> _claimedGroup;
    engine::Ref<engine::GameObject> _lockGroup;
    engine::Ref<engine::CanvasGroup> _rewardCanvasGroup;
    engine::Ref<engine::Image> _unitImage;
    engine::Ref<engine::Image> _coinImage;
    engine::Ref<engine::Image> _mapImage;

    void ClaimButton_OnClick();
    void Unsubscribe();

    const PVPRewardData* _data = nullptr;
    engine::Ref<CoinBar> _coinBar;
    engine::ListenerKey _statusKey;
    bool _subscribed = false;
};

}  // namespace Quillfen
