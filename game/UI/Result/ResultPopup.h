#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Image;
class Transform;
class AudioSource;
class Button;
class GameObject;
class Label;
class RectTransform;
}  // namespace engine

namespace Quillfen {

class BonusSpin;
class CoinBar;
class UnitSkeletonGraphic;

// After a normal, boss or bonus battle: the result, a cheering or dying unit, and the coins, plain or
// times the wheel's multiplier after a rewarded ad. Then the coins fly, an interstitial may show, the
// screen fades out and back in over the next army.
//
// It pays once per opening: while an ad is pending both buttons are locked, and the first payment
// ends the popup, so the return to the game menu and the level advance happen once.
class ResultPopup : public BasePopup {
public:
    static constexpr float COLLECT_BUTTON_DELAY = 3;  // seconds of game time
    static constexpr int PLAIN_PARTICLES = 5;
    static constexpr int MULTIPLIED_PARTICLES = 10;
    static constexpr float MUSIC_VOLUME = 0.7f;
    static constexpr float MUSIC_FADE_SECONDS = 1;

    void OnOpen() override;
    void OnClose() override;

    // The plain reward; random, so taken once on opening.
    virtual int GetRewardCoin();
    // Pays mul times the reward, and after a normal-mode win moves the level on in the same call; a
    // second payment in one opening is ignored.
    virtual void CollectReward(int mul);
    // Back to the home screen; runs once per opening.
    virtual void BackToGameMenu();

    int RewardCoin() const { return _rewardCoin; }
    bool IsWin() const { return _isWin; }
    bool IsAdPending() const { return _adPending; }
    bool HasPaid() const { return _paid; }

    static engine::GameObject& Build(engine::Transform* parent);

    // The card of a battle's result: the victory and defeat titles, the cheering or fallen unit, the
    // bonus wheel, the ad button that collects the wheel's multiple and the plain collect button under it.
    static engine::Image& BuildResultCard(ResultPopup& view, engine::GameObject& root);

protected:
    void Awake() override;
    void OnDestroy() override;

    // The card's parts, which the ladder's result popup shows and presses as this one does.
    engine::Ref<engine::Button> _collectButton;
    engine::Ref<engine::Label> _collectButtonText;
    engine::Ref<engine::Button> _adsButton;
    engine::Ref<engine::Label> _adsButtonText;
    engine::Ref<BonusSpin> _bonusSpin;
    engine::Ref<CoinBar> _coinBar;
    engine::Ref<engine::RectTransform> _collectCoinIcon;
    engine::Ref<engine::RectTransform> _adsCoinIcon;
    engine::Ref<engine::GameObject> _winGroup;
    engine::Ref<engine::GameObject> _loseGroup;
    engine::Ref<UnitSkeletonGraphic> _unitSkeletonGraphic;
    engine::Ref<engine::AudioSource> _spinningWheelSFX;

private:
    void CollectButton_OnClick();
    void AdsButton_OnClick();
    void OnAdResult(bool earned);
    void CheckInterstitial();
    void RefreshButtons();
    void WriteAdsText(int multiplier);
    void ShowUnit();
    void ReleaseLock();

    bool _isWin = false;
    int _rewardCoin = 0;
    bool _adPending = false;
    bool _paid = false;
    bool _returning = false;
    bool _locked = false;
    int _openCount = 0;  // an ad answer from an earlier opening is dropped
    engine::ListenerKey _multiplierKey;
    bool _multiplierSubscribed = false;
    engine::RoutineHandle _showCollectHandle;
};

}  // namespace Quillfen
