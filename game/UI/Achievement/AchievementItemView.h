#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Quillfen {

class CoinBar;
struct AchievementData;

// One row of the achievement list: what to do, what it pays, and whether it is locked, waiting to be
// claimed or already claimed. Rows are recycled by the list and filled again with Init.
class AchievementItemView : public engine::Component {
public:
    static constexpr int COIN_PARTICLES = 5;

    // The row is read live from the achievement table, whose statuses the manager keeps current.
    void Init(const AchievementData& achievementData, CoinBar* coinBar);
    float Height() const;
    const AchievementData* Data() const { return _achievementData; }

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _coinText;
    engine::Ref<engine::Label> _conditionText;
    engine::Ref<engine::Image> _unitIcon;
    engine::Ref<engine::GameObject> _achievementIcon;
    engine::Ref<engine::Image> _coinIcon;
    engine::Ref<engine::Button> _claimButton;
    // Shown as state badges; they take no presses.
    engine::Ref<engine::Button> _lockedButton;
    engine::Ref<engine::Button> _claimedButton;
    engine::Ref<engine::RectTransform> _rectTf;

    void ClaimButton_OnClick();
    void AchievementManager_OnCheckedAchievements();
    void ShowState();
    void StopListening();

    const AchievementData* _achievementData = nullptr;
    engine::Ref<CoinBar> _coinBar;
    engine::ListenerKey _checkedKey;
    bool _listening = false;
    bool _buttonBound = false;
};

}  // namespace Quillfen
