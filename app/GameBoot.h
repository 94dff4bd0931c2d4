#pragma once

#include <functional>
#include <memory>

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/World.h"
#include "engine/render/Platform.h"

namespace app {

// The game started as the desktop build starts it: the tables, the window system, the audio back-end,
// the synthesised sounds, every scene and the frame loop, with the first scene loading. The program and
// the end-to-end tests both start the game through it, so a test plays the composition players get;
// only where pictures and sounds go is theirs to choose.
class GameBoot {
public:
    struct Choices {
        // Made once the tables have loaded, so a broken table is reported before any window opens.
        std::function<std::unique_ptr<engine::IPlatform>()> platform;
        // Made after the platform, whose libraries it may need; null (or none made): a headless
        // back-end that records what would have played.
        std::function<std::unique_ptr<engine::IAudioBackend>()> audio;
        engine::Application::Options run;
    };

    // Throws what a table, the platform or a sound description throws.
    explicit GameBoot(Choices choices);
    GameBoot(const GameBoot&) = delete;
    GameBoot& operator=(const GameBoot&) = delete;

    engine::World& World() { return *_world; }
    engine::Application& App() { return *_app; }

private:
    // Declared in start order, so they go in reverse: the loop and the scenes before the audio device,
    // and the audio device before the platform shuts its libraries down.
    std::unique_ptr<engine::IPlatform> _platform;
    std::unique_ptr<engine::AudioSystem::BackendScope> _audio;
    std::unique_ptr<engine::World> _world;
    std::unique_ptr<engine::Application> _app;
};

}  // namespace app
