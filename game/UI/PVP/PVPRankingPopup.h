#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/PVP/PVPTopRankData.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Transform;
class Button;
class GameObject;
class Label;
class RecyclingList;
class RectTransform;
struct Template;
}  // namespace engine

namespace Quillfen {

class PVPRankingItemView;

// The ladder between fights: today's energy, the ranked list with the player's own row pinned below
// it, the milestone rewards and the fight button.
class PVPRankingPopup : public BasePopup {
public:
    // Runs once when the popup has finished opening.
    void Init(std::function<void()> openedCallback);

    void OnOpen() override;
    void OnClose() override;

    const std::vector<PVPTopRankData>& ScrollerData() const { return _scrollerData; }
    // The shown row for a list index; null when it is scrolled out.
    PVPRankingItemView* CellAt(int index) const;

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Label> _energyText;
    engine::Ref<engine::RecyclingList> _scroller;
    engine::Ref<engine::Button> _rewardsButton;
    engine::Ref<engine::Button> _fightButton;
    engine::Ref<PVPRankingItemView> _myPVPRankingItemView;
    const engine::Template* _pvpRankingItemViewPf = nullptr;

    void PVPManager_OnEnergyChanged(int energy);
    void RewardsButton_OnClick();
    void FightButton_OnClick();
    void Unsubscribe();

    std::vector<PVPTopRankData> _scrollerData;
    engine::ListenerKey _energyKey;
    bool _subscribed = false;
};

}  // namespace Quillfen
