#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Result/ResultPopup.h"

namespace engine {
class Transform;
class GameObject;
}  // namespace engine

namespace Quillfen {

class PVPPointBar;

// The result screen of a ladder fight: the same screen, paying ladder points instead of coins, with no
// interstitial, and back to the ladder popup over the home menu.
//
// Like its base it pays once per opening: the first payment locks both buttons and ends the popup.
class PVPResultPopup : public ResultPopup {
public:
    static constexpr int PLAIN_POINT_PARTICLES = 3;
    static constexpr int MULTIPLIED_POINT_PARTICLES = 6;

    void OnOpen() override;
    void OnClose() override;

    int GetRewardCoin() override;
    void CollectReward(int mul) override;
    void BackToGameMenu() override;

    bool HasPaidPoints() const { return _pointsPaid; }

    static engine::GameObject& Build(engine::Transform* parent);

private:
    engine::Ref<PVPPointBar> _pvpPointBar;

    void Lock();
    void Unlock();

    bool _pointsPaid = false;
    bool _returningHome = false;
    bool _holdingLock = false;
    int _opening = 0;  // a flight or a fade that ends after the popup has gone is dropped
};

}  // namespace Quillfen
