#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/GameBoot.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/HeadlessPlatform.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenRects.h"

namespace e2e {

// Where an object shows on the screen, as a player sees it and a script presses it; throws when it
// shows nowhere, for a test that reads the rectangle of something it expects on the screen.
inline engine::Rect ShownRect(const engine::GameObject& go) {
    std::optional<engine::Rect> rect = engine::ScreenRects::Of(go);
    if (!rect) throw std::logic_error(go.Path() + " shows nowhere on the screen");
    return *rect;
}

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
    // The device identifier every run reports, which names its save files.
    static constexpr const char* DEVICE_ID = "e2e-device-0001";

    // `screen`: the window size in pixels, as `--window` gives it.
    explicit GameRun(const DataFolder& data, std::optional<bool> network = true,
                     const std::string& script = "",
                     engine::Vec2 screen = {engine::HeadlessRenderBackend::DEFAULT_WIDTH,
                                            engine::HeadlessRenderBackend::DEFAULT_HEIGHT}) {
        engine::Time::Reset();
        engine::Input::Reset();
        // A process starts with no sound loaded, whatever earlier tests of this one left behind.
        engine::AudioClips::Clear();
        engine::Device::SetPersistentDataPath(data.path.string());
        engine::Device::SetUniqueIdentifier(DEVICE_ID);
        engine::Device::ForceNetwork(network);
        app::GameBoot::Choices choices;
        choices.platform = [this, screen] {
            auto platform = std::make_unique<engine::HeadlessPlatform>(screen);
            _platform = platform.get();
            return platform;
        };
        if (!script.empty()) choices.run.script = engine::PlayScript::Parse(script);
        _boot = std::make_unique<app::GameBoot>(std::move(choices));
    }
    ~GameRun() {
        _boot.reset();
        engine::Device::ForceNetwork(std::nullopt);
        engine::Device::SetUniqueIdentifier("");
        // A run at another window size must not leave it to the next test, which may lay out a canvas
        // before any loop has told it the screen.
        engine::Screen::SetSize(static_cast<int>(engine::HeadlessRenderBackend::DEFAULT_WIDTH),
                                static_cast<int>(engine::HeadlessRenderBackend::DEFAULT_HEIGHT));
    }

    // Runs frames until the predicate holds (true) or the frame budget is spent (false).
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            if (!App().RunFrame()) return done();
        }
        return done();
    }
    // Runs to the end of the script (or the budget); returns the exit status, -1 if still running.
    int RunScript(int maxFrames = 6000) {
        for (int i = 0; i < maxFrames; ++i)
            if (!App().RunFrame()) return App().Run();
        return -1;
    }
    void Quit() {
        App().Quit();
        App().RunFrame();
    }
    bool IsActive(const std::string& path) const { return _boot->World().FindByPath(path) != nullptr; }
    // Where the object at `path` shows on the screen; none when it is not there or not shown.
    std::optional<engine::Rect> ScreenRectOf(const std::string& path) const {
        const engine::GameObject* go = _boot->World().FindByPath(path);
        return go ? engine::ScreenRects::Of(*go) : std::nullopt;
    }
    // The game scene is loaded and the loading screen has gone: the player has the game in hand.
    bool GameSceneUp() const {
        return _boot->World().GetScene("Game") && !IsActive("UIRoot/AlwaysOnTop/LoadingUI");
    }
    engine::World& World() { return _boot->World(); }
    engine::Application& App() { return _boot->App(); }
    engine::HeadlessPlatform& Platform() { return *_platform; }
    // What this run's sources have played, as the speakers would have had it. The boot is given no
    // audio choice, as `quillfen --headless` gives none, so it plays through the headless back-end.
    const engine::HeadlessAudioBackend& Audio() const {
        const auto* audio =
            dynamic_cast<const engine::HeadlessAudioBackend*>(&engine::AudioSystem::Backend());
        if (!audio) throw std::logic_error("GameRun: the audio back-end is not the headless one");
        return *audio;
    }

private:
    engine::HeadlessPlatform* _platform = nullptr;  // owned by the boot
    std::unique_ptr<app::GameBoot> _boot;
};

}  // namespace e2e
