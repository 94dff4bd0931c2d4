/*
 * Holds the bodies of the debug console's cheat commands and the click handlers of the cheat
 * panel. A console line reaches a static command, with ConsoleArg turning a typed unit family into
 * its enum value; the command finds what it drives, usually through Require, and checks a typed
 * value before acting on it, so a refused value changes nothing. The panel's buttons take another
 * path: Awake connects them, and their handlers return quietly when what they need is absent.
 */
#include "game/UI/Cheat/CheatUI.h"

#include <cctype>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/PlayerController.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/DailyGift/DailyGiftManager.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/PVP/PVPManager.h"
#include "services/ads/AdsManagerMax.h"

// A unit family is typed by its name (any case) or its number.
template <>
struct engine::ConsoleArg<Quillfen::EUnitType> {
    static constexpr const char* NAME = "EUnitType";
    // Returns false and leaves out untouched when nothing matches. The number is compared as text,
    // so for a family numbered 1 the token "1" matches but "01" does not.
    static bool Parse(std::string_view token, Quillfen::EUnitType& out) {
        for (const auto& [value, name] : Oxbrace::SheetEnumNames<Quillfen::EUnitType>::VALUES) {
            bool same = token.size() == name.size();
            // The lengths are compared first, so i stays inside both strings. The casts matter
            // because std::tolower is undefined for a negative char other than EOF.
            for (size_t i = 0; same && i < token.size(); ++i)
                same = std::tolower(static_cast<unsigned char>(token[i])) ==
                       std::tolower(static_cast<unsigned char>(name[i]));
            if (same || token == std::to_string(static_cast<int>(value))) {
                out = value;
                return true;
            }
        }
        return false;
    }
};

namespace Quillfen {

namespace {

// Turns a missing singleton into a std::logic_error naming it, such as "no profile is running",
// where using the pointer directly would dereference null.
template <class T>
T& Require(const char* what) {
    if (!T::IsSingletonAlive()) throw std::logic_error(std::string("no ") + what + " is running");
    return *T::I();
}

void ShowBanner() {
    Require<Dastrel::Libs::AdsManagerMax>("ad service").ShowBanner();
}
void HideBanner() {
    Require<Dastrel::Libs::AdsManagerMax>("ad service").HideBanner();
}

}  // namespace

void CheatUI::RegisterConsoleCommands() {
    using engine::DebugConsole;
    DebugConsole::AddCommand("cheat.daily", "Cheat can claim next daily bonus", &CheatDailyBonus);
    DebugConsole::AddCommand("cheat.spawn", "Cheat spawn player unit", &CheatSpawn);
    DebugConsole::AddCommand("cheat.coin", "Cheat set coin", &CheatCoin);
    DebugConsole::AddCommand("cheat.checkDisplayCoin",
                             "Fails when no profile is loaded; changes and shows nothing", &CheckDisplayCoin);
    DebugConsole::AddCommand("cheat.refillEnergy", "Cheat refill energy", &CheatRefillEnergy);
    DebugConsole::AddCommand("cheat.speed", "Cheat Speed", &CheatSpeed);
    DebugConsole::AddCommand("cheat.clear", "Cheat clear player grid", &CheatClear);
    DebugConsole::AddCommand("iron.show", "", &ShowBannerIron);
    DebugConsole::AddCommand("iron.hide", "", &HideBannerIron);
    DebugConsole::AddCommand("admob.show", "", &ShowBannerAdMob);
    DebugConsole::AddCommand("admob.hide", "", &HideBannerAdMob);
    DebugConsole::AddCommand("admob.load", "", &LoadBannerAdMob);
    DebugConsole::AddCommand("admob.loadEvent", "", &LoadBannerAdMobEvent);
}

void CheatUI::CheatDailyBonus() {
    Require<DailyGiftManager>("daily gift").CheatResetLastClaimDay();
}

void CheatUI::CheatSpawn(EUnitType type, int level) {
    const UnitConfigSO* units = MainManager::IsSingletonAlive() ? MainManager::I()->unitConfigSO : nullptr;
    if (!units) throw std::logic_error("no unit table is loaded");
    // The row is looked up before the board is asked for, so a wrong level is reported as such
    // even when no board is running.
    const UnitData* row = units->GetUnitData(type, level);
    if (!row)
        throw std::invalid_argument(std::string("the unit table has no ") + ToString(type) +
                                    " unit of level " + std::to_string(level));
    Require<PlayerController>("board").SpawnPlayerUnit(*row);
}

void CheatUI::CheatCoin(int amount) {
    UserData& profile = Require<UserData>("profile");
    // The balance is an int: a sum past its range would wrap, and a negative balance breaks every price
    // check.
    const long long next = static_cast<long long>(profile.Coin()) + amount;
    // With 500 coins, an amount of -600 gives -100 and is refused, while -500 gives 0 and passes.
    // The check runs before AddCoin, so a refusal leaves the balance as it was.
    if (next < 0 || next > std::numeric_limits<int>::max())
        throw std::invalid_argument("adding " + std::to_string(amount) + " to " +
                                    std::to_string(profile.Coin()) + " coins leaves the range 0.." +
                                    std::to_string(std::numeric_limits<int>::max()));
    profile.AddCoin(amount, true);
}

// Kept under its old name for the console's list of commands. All it checks is that a profile is
// loaded (Require throws when none is, and the console reports the failure); it compares no balances:
// the coin bar is where a shown balance out of step with the real one would be seen.
void CheatUI::CheckDisplayCoin() {
    Require<UserData>("profile");
}

void CheatUI::CheatRefillEnergy() {
    Require<PVPManager>("ladder").SetEnergy(PVPManager::MAX_ENERGY);
}

void CheatUI::CheatSpeed(float value) {
    // Written as a negated >= so that NaN is refused too: each comparison with NaN is false, and a
    // plain value < 0 would let it through. Zero is accepted.
    if (!(value >= 0))
        throw std::invalid_argument("the speed must be 0 or more, got " + std::to_string(value));
    engine::Time::SetTimeScale(value);
}

void CheatUI::CheatClear() {
    GameManager& game = Require<GameManager>("game");
    // The game manager can be alive without a grid, so the grid gets a check and a message of its
    // own.
    if (!game.playerGrid) throw std::logic_error("the game has no player grid");
    game.playerGrid->DestroyUnits();
}

// The iron and admob commands for showing and hiding are two sets of names for the same two calls
// on the one ad service.
void CheatUI::ShowBannerIron() {
    ShowBanner();
}
void CheatUI::HideBannerIron() {
    HideBanner();
}
void CheatUI::ShowBannerAdMob() {
    ShowBanner();
}
void CheatUI::HideBannerAdMob() {
    HideBanner();
}
void CheatUI::LoadBannerAdMob() {
    engine::Debug::LogError("???");
}
void CheatUI::LoadBannerAdMobEvent() {
    engine::Debug::LogError("???");
}

void CheatUI::Awake() {
    if (_toggleButton) _toggleButton->onClick.Add(this, &CheatUI::ToggleButton_OnClick);
    if (_increaseLevelButton) _increaseLevelButton->onClick.Add(this, &CheatUI::IncreaseLevelButton_OnClick);
    if (_decreaseLevelButton) _decreaseLevelButton->onClick.Add(this, &CheatUI::DecreaseLevelButton_OnClick);
    if (_toggleConsoleButton) _toggleConsoleButton->onClick.Add(this, &CheatUI::ToggleConsoleButton_OnClick);
}

void CheatUI::ToggleButton_OnClick() {
    if (!_cheatGroup) return;
    // blocksRaycasts holds the panel's open state and alpha is derived from it. Both must change
    // together, because a group that is only transparent would still catch taps meant for the game
    // below.
    _cheatGroup->blocksRaycasts = !_cheatGroup->blocksRaycasts;
    _cheatGroup->alpha = _cheatGroup->blocksRaycasts ? 1.0f : 0.0f;
}

void CheatUI::IncreaseLevelButton_OnClick() {
    StepLevel(+1);
}
void CheatUI::DecreaseLevelButton_OnClick() {
    StepLevel(-1);
}

// The profile refuses a level outside the level table, so at either end the same army comes back.
void CheatUI::StepLevel(int delta) {
    // Both singletons are checked before the level moves, so the saved level never changes without
    // the army being spawned again.
    if (!UserData::IsSingletonAlive() || !GameManager::IsSingletonAlive()) return;
    UserData& profile = *UserData::I();
    // The level is set first because SpawnLevel takes no argument: from level 7, a step of +1
    // stores 8 and then asks the game to spawn.
    profile.SetCurLevel(profile.CurLevel() + delta);
    GameManager::I()->SpawnLevel();
}

void CheatUI::ToggleConsoleButton_OnClick() {
    // The new state is worked out once and used for both the switch and the caption, so the two
    // agree. The switch is set before the button is checked and so works without one.
    const bool enabled = !engine::DebugConsole::PopupEnabled();
    engine::DebugConsole::SetPopupEnabled(enabled);
    if (!_toggleConsoleButton) return;
    if (auto* label = _toggleConsoleButton->gameObject().GetComponentInChildren<engine::Label>(true))
        label->text = std::string("Console: ") + (enabled ? "True" : "False");
}

}  // namespace Quillfen
