#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Transform;
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Quillfen {

class BossItemView;
struct BossModeData;
struct UnitData;

// The boss list: the shown boss between its neighbours, the arrows to browse, the fight of a boss not
// yet beaten and the chest of a beaten one. It opens on the chest waiting to be opened, else on the
// first boss still to beat, else on the last boss.
class BossModePopup : public BasePopup {
public:
    static constexpr float BOSS_MUSIC_VOLUME = 1;
    static constexpr float BATTLE_MUSIC_VOLUME = 0.7f;
    static constexpr float BATTLE_MUSIC_FADE_SECONDS = 1;

    void OnOpen() override;
    void OnClose() override;

    // Bound to the chest: shows what an unbeaten boss leaves, opens the chest of a beaten one.
    void OnTapChestReward();

    int CurBossIndex() const { return _curBossIndex; }
    // The row shown; null when the boss table is empty.
    const BossModeData* ShownBoss() const { return _bossModeData; }

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Label> _bossNameText;
    engine::Ref<engine::Button> _fightButton;
    engine::Ref<BossItemView> _leftBoss;
    engine::Ref<BossItemView> _curBoss;
    engine::Ref<BossItemView> _rightBoss;
    engine::Ref<engine::Button> _leftButton;
    engine::Ref<engine::Button> _rightButton;
    engine::Ref<engine::Image> _leftButtonImage;
    engine::Ref<engine::Image> _rightButtonImage;
    engine::Sprite _activeSprite;
    engine::Sprite _deactiveSprite;
    engine::Ref<engine::Label> _coinRewardText;
    engine::Ref<engine::Image> _unitRewardImage;
    engine::Ref<engine::GameObject> _chestClose;
    engine::Ref<engine::GameObject> _chestOpen;
    engine::Ref<engine::GameObject> _rewardDetail;
    engine::Ref<engine::GameObject> _chestHighlightVFX;

    void Browse(int step);
    void FightButton_OnClick();
    void Refresh();
    void RefreshButtons();
    void RefreshRewards();
    void RefreshBosses();
    int BossCount() const;
    const BossModeData* RowAt(int index) const;
    static const UnitData* UnitOf(const std::string& unitId);
    static void ShowBoss(BossItemView* view, const BossModeData* row);

    int _curBossIndex = 0;
    const BossModeData* _bossModeData = nullptr;
    bool _buttonsBound = false;
};

}  // namespace Quillfen
