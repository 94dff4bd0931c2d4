#include <charconv>
#include <csignal>
#include <cstdint>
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
#include "framework/Save/SaveManager.h"

namespace {

// A whole number in the variable's text, or false (with a message naming the variable) when it holds
// none.
template <class T>
bool ReadWhole(const char* variable, std::string_view text, T& out) {
    auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (error == std::errc{} && rest == text.data() + text.size()) return true;
    engine::Debug::LogError(std::string(variable) + " is not a whole number: '" + std::string(text) + "'");
    return false;
}

// What the environment asks of the run, for programs that check the game from outside: where it stops
// itself (at a frame, at a step of a save write) and with which signal, and the play script's trace.
void ReadStops(engine::Application::Options& run) {
    using engine::Application;
    if (const char* frame = std::getenv(Application::STOP_AT_FRAME_VARIABLE)) {
        int64_t at = -1;
        if (ReadWhole(Application::STOP_AT_FRAME_VARIABLE, frame, at) && at > 0) run.stopAtFrame = at;
    }
    if (const char* signal = std::getenv(Application::STOP_SIGNAL_VARIABLE)) {
        const std::string_view name(signal);
        if (name == "KILL" || name == "TERM")
            run.stopSignal = name == "KILL" ? SIGKILL : SIGTERM;
        else
            engine::Debug::LogError(std::string(Application::STOP_SIGNAL_VARIABLE) +
                                    " is not KILL or TERM: '" + signal + "'");
    }
    if (const char* trace = std::getenv(Application::SCRIPT_TRACE_VARIABLE);
        trace && std::string_view(trace) == "1" && run.script)
        run.script->SetTrace(true);
    if (const char* step = std::getenv(Oxbrace::SaveManager::STOP_AT_SAVE_STEP_VARIABLE)) {
        const std::string_view text(step);
        const size_t colon = text.find(':');
        int save = 0;
        int stepInSave = 0;
        if (colon == std::string_view::npos ||
            !ReadWhole(Oxbrace::SaveManager::STOP_AT_SAVE_STEP_VARIABLE, text.substr(0, colon), save) ||
            !ReadWhole(Oxbrace::SaveManager::STOP_AT_SAVE_STEP_VARIABLE, text.substr(colon + 1),
                       stepInSave)) {
            engine::Debug::LogError(std::string(Oxbrace::SaveManager::STOP_AT_SAVE_STEP_VARIABLE) +
                                    " must be SAVE:STEP, as in 3:5");
            return;
        }
        // As a power cut would: nothing after the step's start runs, not even the end of the write. Every
        // write gets its own copy of the hook, so the count lives apart from it.
        struct Count {
            int saves = 0;
            int steps = 0;
        };
        auto count = std::make_shared<Count>();
        Oxbrace::SaveManager::SetWriteStepHook(
            [save, stepInSave, count](Oxbrace::SaveFileStore::EWriteStep at) {
                if (at == Oxbrace::SaveFileStore::EWriteStep::CreateFolder) {
                    ++count->saves;
                    count->steps = 0;
                }
                ++count->steps;
                if (count->saves == save && count->steps == stepInSave) ::raise(SIGKILL);
                return true;
            });
    }
}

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
        ReadStops(run);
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
