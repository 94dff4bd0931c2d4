#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Label;
class RectTransform;
}  // namespace engine

namespace app {

// Stands in for the home menu, the tutorial menu and the result screen until they exist, so that the
// game plays in the window: buy buttons, a start button (or Space), the level, the coins, a hint for
// the tutorial step, a sell area for the board, and the payout of a finished battle.
class BattleHud : public engine::Component {
public:
    engine::Ref<engine::Button> _startBattleButton;
    engine::Ref<engine::Button> _buyMeleeButton;
    engine::Ref<engine::Button> _buyRangedButton;
    engine::Ref<engine::Label> _levelText;
    engine::Ref<engine::Label> _coinText;
    engine::Ref<engine::Label> _hintText;
    engine::Ref<engine::Label> _resultText;
    engine::Ref<engine::RectTransform> _sellIcon;

    // Builds the HUD canvas in the scene being built.
    static BattleHud& Build();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartBattle();
    void Buy(bool melee);
    void PayAndGoHome();
    void Refresh();
    engine::Routine CRShowResult(bool isWin, int reward);
};

}  // namespace app
