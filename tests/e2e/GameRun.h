#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Scenes.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/HeadlessPlatform.h"

namespace e2e {

// A temporary data folder that outlives several runs of the game within one test.
struct DataFolder {
    std::filesystem::path path;
    DataFolder() {
        path = std::filesystem::temp_directory_path() /
               ("quillfen_e2e_" + std::to_string(::getpid()) + "_" + std::to_string(++Counter()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~DataFolder() { std::filesystem::remove_all(path); }
    static int& Counter() {
        static int n = 0;
        return n;
    }
};

// The whole game, headless, from the splash scene, in this process: the real scenes, views and
// records, a stepped clock of 1/60 s a frame, and a play script or per-frame checks to drive it.
class GameRun {
public:
    // `screen`: the window size in pixels, as `--window` gives it.
    explicit GameRun(const DataFolder& data, std::optional<bool> network = true, const std::string& script = "",
                     engine::Vec2 screen = {engine::HeadlessRenderBackend::DEFAULT_WIDTH,
                                            engine::HeadlessRenderBackend::DEFAULT_HEIGHT})
        : _platform(screen) {
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Device::SetPersistentDataPath(data.path.string());
        engine::Device::SetUniqueIdentifier("e2e-device-0001");
        engine::Device::ForceNetwork(network);
        engine::AudioClips::LoadAssetSounds();
        _world = std::make_unique<engine::World>();
        const char* first = app::RegisterScenes(*_world);
        engine::Application::Options options;
        if (!script.empty()) options.script = engine::PlayScript::Parse(script);
        _app = std::make_unique<engine::Application>(_platform, *_world, std::move(options));
        _world->LoadScene(first);
    }
    ~GameRun() {
        _app.reset();
        _world.reset();
        engine::Device::ForceNetwork(std::nullopt);
        engine::Device::SetUniqueIdentifier("");
    }

    // Runs frames until the predicate holds (true) or the frame budget is spent (false).
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            if (!_app->RunFrame()) return done();
        }
        return done();
    }
    // Runs to the end of the script (or the budget); returns the exit status, -1 if still running.
    int RunScript(int maxFrames = 6000) {
        for (int i = 0; i < maxFrames; ++i)
            if (!_app->RunFrame()) return _app->Run();
        return -1;
    }
    void Quit() {
        _app->Quit();
        _app->RunFrame();
    }
    bool IsActive(const std::string& path) const { return _world->FindByPath(path) != nullptr; }
    engine::World& World() { return *_world; }
    engine::Application& App() { return *_app; }
    engine::HeadlessPlatform& Platform() { return _platform; }

private:
    engine::HeadlessPlatform _platform;
    std::unique_ptr<engine::World> _world;
    std::unique_ptr<engine::Application> _app;
};

}  // namespace e2e
