#pragma once

#include "framework/UI/BaseUIView.h"
#include "game/Core/Unit/EUnitType.h"

namespace engine {
class Transform;
class GameObject;
class Button;
class CanvasGroup;
}  // namespace engine

namespace Quillfen {

// The development builds' panel: level up and down, the console's pop-up switch, and a toggle that
// hides the rest. The console commands are static: they work with no panel open.
class CheatUI : public Oxbrace::BaseUIView {
public:
    // Registers the commands below with the debug console, by name and with their descriptions.
    static void RegisterConsoleCommands();

    // The commands throw std::invalid_argument for a value they cannot act on (no such unit row, a
    // balance pushed out of range, a negative speed) and std::logic_error when what they drive is not
    // there; the console reports either as the command's failure.
    static void CheatDailyBonus();
    static void CheatSpawn(EUnitType type, int level);
    static void CheatCoin(int amount);
    static void CheckDisplayCoin();
    static void CheatRefillEnergy();
    static void CheatSpeed(float value);
    static void CheatClear();
    static void ShowBannerIron();
    static void HideBannerIron();
    static void ShowBannerAdMob();
    static void HideBannerAdMob();
    static void LoadBannerAdMob();
    static void LoadBannerAdMobEvent();

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;

private:
    engine::Button* _toggleButton = nullptr;
    engine::Button* _increaseLevelButton = nullptr;
    engine::Button* _decreaseLevelButton = nullptr;
    engine::Button* _toggleConsoleButton = nullptr;  // its caption is a label among its children
    engine::CanvasGroup* _cheatGroup = nullptr;

    void ToggleButton_OnClick();
    void IncreaseLevelButton_OnClick();
    void DecreaseLevelButton_OnClick();
    void ToggleConsoleButton_OnClick();
    static void StepLevel(int delta);
};

}  // namespace Quillfen
