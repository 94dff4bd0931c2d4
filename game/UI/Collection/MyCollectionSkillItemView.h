#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
class Button;
class GameObject;
class Image;
class Label;
struct Sprite;
}  // namespace engine

namespace Quillfen {

struct SkillData;

// A skill's card in the collection: locked until its level is reached, then unlocked by rewarded ads,
// then upgraded with coins, or by a rewarded ad when the coins are short.
class MyCollectionSkillItemView : public engine::Component {
public:
    static constexpr float LOCKED_ICON_ALPHA = 0.7f;
    static constexpr int PRICE_TEXT_FROM = 100000;

    // The row is read live from the skill table, whose statuses the skill manager keeps current.
    void Init(const SkillData& skillData);
    // Follows the skill's status and the coins until the item is hidden.
    void Show();
    void UpdateUI();
    const SkillData* Data() const { return _skillData; }

    // The skill's picture, drawn from shapes and chosen by the row's icon path.
    static engine::Sprite IconOf(const SkillData& skillData);

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _levelText;
    engine::Ref<engine::Label> _desText;
    engine::Ref<engine::Label> _powerText;
    engine::Ref<engine::Label> _lockText;
    std::vector<engine::Ref<engine::Image>> _icons;
    engine::Ref<engine::GameObject> _upgradeGroup;
    engine::Ref<engine::GameObject> _lockedGroup;
    engine::Ref<engine::GameObject> _unlockGroup;
    engine::Ref<engine::Button> _unlockButton;
    engine::Ref<engine::Label> _adsCountText;
    engine::Ref<engine::Button> _upgradeButton;
    engine::Ref<engine::Label> _upgradePriceText;
    engine::Ref<engine::Button> _upgradeAdsButton;

    void UnlockButton_OnClick();
    void UpgradeButton_OnClick();
    void UpgradeAdsButton_OnClick();
    void UserData_OnCoinChanged(int coin);
    void UpdateButtons(int coin);
    void StopListening();

    const SkillData* _skillData = nullptr;
    engine::ListenerKey _statusKey;
    engine::ListenerKey _coinKey;
    bool _listening = false;
    bool _buttonsBound = false;
};

}  // namespace Quillfen
