#pragma once

namespace engine {
class GameObject;
}

namespace Quillfen {

// The development builds' cheat panel template and the debug console's pop-up.
struct CheatViews {
    static constexpr const char* CONSOLE = "IngameDebugConsole";
    // Lines the console's pop-up offers as buttons: the desktop build has no text entry. A command that
    // shows nothing (cheat.checkDisplayCoin) gets no button.
    static constexpr const char* PRESET_LINES[] = {
        "help",          "cheat.coin 1000", "cheat.spawn Melee 1", "cheat.spawn Ranged 1",
        "cheat.speed 1", "cheat.speed 3",   "cheat.refillEnergy",  "cheat.daily",
        "cheat.clear",   "iron.show",       "iron.hide",
    };

    static void Register();
    // The console as a root canvas of its own over everything, left inactive: start-up wakes it in
    // development builds (registering the cheat commands) and removes it otherwise.
    static engine::GameObject& BuildDebugConsole();
};

}  // namespace Quillfen
