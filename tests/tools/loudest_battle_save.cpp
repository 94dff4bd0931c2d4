// Writes into a data folder the profile of the loudest battle (tests/e2e/LoudestBattle.h), saved for this
// machine, so that a window run on that folder opens on its home menu with the fight one press away.
// Exits 0 once the save is written, 1 when the game would not come up.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>

#include "app/GameBoot.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/render/HeadlessPlatform.h"
#include "framework/Save/SaveManager.h"
#include "tests/e2e/LoudestBattle.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: loudest_battle_save DATA_DIR\n");
        return 2;
    }
    try {
        engine::Device::SetPersistentDataPath(argv[1]);
        engine::Device::ForceNetwork(true);  // the save is the point, not the start-up's check
        app::GameBoot::Choices choices;
        choices.platform = [] { return std::make_unique<engine::HeadlessPlatform>(); };
        app::GameBoot game(std::move(choices));
        auto up = [&] {
            return game.World().GetScene("Game") &&
                   game.World().FindByPath("UIRoot/Menu/GameTutorialMenu/startButton") &&
                   !game.World().FindByPath("UIRoot/AlwaysOnTop/LoadingUI");
        };
        for (int frame = 0; frame < 3000 && !up(); ++frame) game.App().RunFrame();
        if (!up()) {
            std::fprintf(stderr, "loudest_battle_save: the game did not come up\n");
            return 1;
        }
        e2e::ArrangeTheLoudestBattle();
        for (int frame = 0; frame < 30; ++frame) game.App().RunFrame();
        game.App().Quit();
        game.App().RunFrame();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "loudest_battle_save: %s\n", e.what());
        return 1;
    }
    const auto save = std::filesystem::path(argv[1]) / "Save" / Oxbrace::SaveManager::SAVE_NAME;
    if (!std::filesystem::exists(save)) {
        std::fprintf(stderr, "loudest_battle_save: no save at %s\n", save.c_str());
        return 1;
    }
    std::printf("loudest_battle_save: wrote %s\n", save.c_str());
    return 0;
}
