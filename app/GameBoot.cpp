#include "app/GameBoot.h"

#include <stdexcept>
#include <utility>

#include "app/GameAssets.h"
#include "app/Scenes.h"
#include "engine/audio/AudioClips.h"

namespace app {

GameBoot::GameBoot(Choices choices) {
    if (!choices.platform) throw std::invalid_argument("GameBoot: no platform to start the game on");
    GameAssets::Get();
    _platform = choices.platform();
    if (!_platform) throw std::invalid_argument("GameBoot: the platform choice made no platform");
    _audio = std::make_unique<engine::AudioSystem::BackendScope>(choices.audio ? choices.audio() : nullptr);
    // Every sound the game plays by its key is found at that address from here on.
    engine::AudioClips::LoadAssetSounds();

    _world = std::make_unique<engine::World>();
    const char* first = RegisterScenes(*_world);
    _app = std::make_unique<engine::Application>(*_platform, *_world, std::move(choices.run));
    _world->LoadScene(first);
}

}  // namespace app
