#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameBoot.h"
#include "engine/app/Application.h"
#include "engine/app/QuitSignals.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/NativeDialog.h"
#include "engine/render/HeadlessPlatform.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlMessageBox.h"
#include "engine/sdl/SdlPlatform.h"

namespace {

// What the environment asks of the run: every frame drawn, to compare runs; the first frame reported
// to a program timing the start-up.
void ReadEnvironment(engine::Application::Options& run) {
    using engine::Application;
    if (const char* every = std::getenv(Application::DRAW_EVERY_FRAME_VARIABLE);
        every && std::string_view(every) == "1")
        run.drawEveryFrame = true;
    if (const char* fd = std::getenv(Application::FIRST_FRAME_FD_VARIABLE)) {
        const char* end = fd + std::strlen(fd);
        int parsed = -1;
        // Never the standard streams: the line is for a pipe of its own.
        if (auto [rest, error] = std::from_chars(fd, end, parsed);
            error == std::errc{} && rest == end && parsed > 2)
            run.firstFrameFd = parsed;
        else
            engine::Debug::LogError(std::string(Application::FIRST_FRAME_FD_VARIABLE) +
                                    " is not a file descriptor above 2: '" + fd + "'");
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseAppOptions(args);
    if (parsed.helpRequested) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }
    if (!parsed.options) {
        std::fprintf(stderr, "quillfen: %s\n%s", parsed.error.c_str(), app::UsageText());
        return 2;
    }
    const app::AppOptions& o = *parsed.options;

    try {
        // Before the window opens, so that the window library leaves these signals to us in every mode.
        engine::QuitSignals::Install();
        if (o.seed) engine::Random::InitState(*o.seed);
        if (!o.dataDir.empty()) engine::Device::SetPersistentDataPath(o.dataDir);
        if (o.offline) engine::Device::ForceNetwork(false);
        engine::Application::Options run;
        run.maxFrames = o.frames;
        run.screenshotPath = o.screenshotPath;
        ReadEnvironment(run);
        if (!o.scriptPath.empty()) run.script = engine::PlayScript::Load(o.scriptPath);
        if (!o.headless) {
            engine::NativeDialog::SetHandler(engine::ShowSdlMessageBox);
            // The sound library loads while the window opens.
            engine::SdlAudioBackend::LoadMixerInBackground();
        }

        app::GameBoot::Choices choices;
        choices.platform = [&o]() -> std::unique_ptr<engine::IPlatform> {
            // A headless run that must write pixels draws offscreen through SDL's software renderer.
            bool needsPixels = !o.screenshotPath.empty() || !o.scriptPath.empty();
            if (o.headless && !needsPixels) {
                auto headless = std::make_unique<engine::HeadlessPlatform>(
                    engine::Vec2{static_cast<float>(o.windowWidth), static_cast<float>(o.windowHeight)});
                headless->Backend().SetRecording(false);  // nobody reads the draw calls of this run
                return headless;
            }
            return std::make_unique<engine::SdlPlatform>(
                engine::SdlPlatform::Options{o.windowWidth, o.windowHeight, o.headless});
        };
        if (!o.headless) choices.audio = [] { return std::make_unique<engine::SdlAudioBackend>(); };
        choices.run = std::move(run);
        app::GameBoot game(std::move(choices));
        return game.App().Run();
    } catch (const engine::PlayScript::LoadError& e) {
        std::fprintf(stderr, "quillfen: %s\n", e.what());
        // A script that cannot run fails as a failing command does.
        return engine::PlayScript::FAILED_EXIT_STATUS;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillfen: %s\n", e.what());
        return 1;
    }
}
