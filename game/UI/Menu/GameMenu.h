#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/UI/BaseUIView.h"
#include "game/Core/EGameMode.h"
#include "game/Core/EGameState.h"

namespace engine {
class Transform;
class Button;
class GameObject;
}  // namespace engine

namespace Quillfen {

// The home screen after the tutorial. It stays open in front of the battlefield, hides its controls
// while a battle runs and, after a won battle, walks the post-battle chain of popups one at a time.
class GameMenu : public Oxbrace::BaseUIView {
public:
    void OnOpen() override;
    void OnClose() override;

    void OnOpenPopupButtonClicked(const std::string& popupName);
    static bool CanShowRateUsPopup();
    // Refreshes the daily gift and fly offer buttons from their managers.
    void RefreshFeatureButtons();
    // How many post-battle chains have started since launch; each open and each closed result
    // screen starts one.
    int ChainRuns() const { return _chainRuns; }

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> _buttonGroup;
    engine::Ref<engine::GameObject> _levelGroup;
    engine::Ref<engine::GameObject> _bonusCoinGroup;
    engine::Ref<engine::Button> _startButton;
    engine::Ref<engine::Button> _settingButton;
    engine::Ref<engine::Button> _achievementButton;
    engine::Ref<engine::Button> _myCollectionButton;
    engine::Ref<engine::Button> _gachaButton;
    engine::Ref<engine::Button> _dailyGiftButton;
    engine::Ref<engine::Button> _bossButton;
    engine::Ref<engine::Button> _pvpButton;
    engine::Ref<engine::Button> _coinOfferButton;
    engine::Ref<engine::Button> _unitOfferButton;

    void StartButton_OnClick();
    void CoinOfferButton_OnClick();
    void UnitOfferButton_OnClick();
    void RefreshOfferButtons();
    void GameState_OnChanged(EGameState state);
    void GameMode_OnChanged(EGameMode mode);
    void UIManager_OnClosedView(Oxbrace::BaseUIView* view);
    void StartChain();
    engine::Routine CRPostBattleChain();
    static std::function<bool()> OpenPopup(const std::string& identifier);

    engine::ListenerKey _stateKey;
    engine::ListenerKey _modeKey;
    engine::ListenerKey _closedKey;
    engine::ListenerKey _coinFlightKey;
    engine::ListenerKey _unitFlightKey;
    engine::ListenerKey _lastClaimDayKey;
    bool _subscribed = false;
    bool _buttonsBound = false;
    int _chainRuns = 0;
};

}  // namespace Quillfen
