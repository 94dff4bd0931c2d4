// What a frame of the game costs the processor in a real window drawn by SDL's software renderer (a
// machine without a graphics card), against the floor: a window of the same size and renderer that
// fills its screen once a frame and presents it. The game is played as a new player plays it, through
// a play script: the home screen of the tutorial, its first battle and the result. Each figure is the
// median frame of a phase over the median floor frame of the same run, so that a busy machine, which
// slows both, moves the ratio less than the times; both times are printed beside it.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameBoot.h"
#include "bench/Processes.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/script/PlayScript.h"
#include "engine/sdl/SdlPlatform.h"
#include "game/Core/GameManager.h"
#include "tests/e2e/GameRun.h"

namespace {

// Big enough for the largest window measured, which would otherwise be shrunk to fit.
constexpr const char* SCREEN = "1200x2000";
constexpr int FLOOR_FRAMES = 180;
constexpr uint32_t PLAY_SEED = 11;

// The processor time this thread has used, in seconds: sleeping to the next frame costs none.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

// Sleeps out the rest of a 60th of a second, as the game's loop does, so that both run at the same pace.
void PaceFrame(std::chrono::steady_clock::time_point begin) {
    auto budget = std::chrono::duration<double>(1.0 / 60);
    auto spent = std::chrono::steady_clock::now() - begin;
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
}

// The floor: the processor time of a frame that only fills the window's screen and presents it, in a
// window of this size on SDL's software renderer writing the window's own pixels (as the game's window
// does without a graphics card). Empty when no window opens.
std::vector<double> FloorFrames(int width, int height) {
    std::vector<double> frames;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return frames;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (renderer) {
        for (int i = 0; i < FLOOR_FRAMES; ++i) {
            auto begin = std::chrono::steady_clock::now();
            const double cpu = ThreadSeconds();
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
            }
            SDL_SetRenderDrawColor(renderer, 30, 34, static_cast<Uint8>(i % 64), 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            frames.push_back(ThreadSeconds() - cpu);
            PaceFrame(begin);
        }
        SDL_DestroyRenderer(renderer);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The first frames map the window and grow its buffers.
    if (frames.size() > 30) frames.erase(frames.begin(), frames.begin() + 30);
    return frames;
}

// A new player's first minute: the app-open ad closed, the tutorial's home screen, its first fight and the
// result.
constexpr const char* SCRIPT = R"(wait-active AdNetwork/AppOpenAd/closeButton 60
click AdNetwork/AppOpenAd/closeButton
wait-active UIRoot/Menu/GameTutorialMenu/startButton 60
wait-seconds 3
click UIRoot/Menu/GameTutorialMenu/buyRangedButton
wait-frames 20
drag PlayerGrid/Slot12 PlayerGrid/Slot2
wait-frames 30
click UIRoot/Menu/GameTutorialMenu/startButton
wait-active UIRoot/Popup/ResultPopup/card/collectButton 120
wait-seconds 3
quit
)";

struct Phases {
    std::vector<double> home, battle, result;
    double battleShareDrawn = 0;  // of the screen's pixels, drawn again a battle frame
    bool finished = false;
};

// Plays the script in a window of this size; each frame's processor time goes to the phase the screen
// showed when the frame began.
Phases PlayInTheWindow(int width, int height) {
    Phases phases;
    engine::Debug::SetEcho(false);
    engine::Random::InitState(PLAY_SEED);
    e2e::DataFolder data;
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Device::SetPersistentDataPath(data.path.string());
    engine::Device::SetUniqueIdentifier(e2e::GameRun::DEVICE_ID);
    engine::Device::ForceNetwork(true);
    {
        app::GameBoot::Choices choices;
        choices.platform = [width, height] {
            return std::make_unique<engine::SdlPlatform>(engine::SdlPlatform::Options{width, height, false});
        };
        choices.run.script = engine::PlayScript::Parse(SCRIPT);
        app::GameBoot game(std::move(choices));
        engine::World& world = game.World();
        auto shown = [&](const char* path) {
            const engine::GameObject* go = world.FindByPath(path);
            return go && go->ActiveInHierarchy();
        };
        for (int frame = 0; frame < 200 * 60; ++frame) {
            std::vector<double>* phase = nullptr;
            const Quillfen::GameManager* manager = Quillfen::GameManager::I();
            if (shown("UIRoot/Popup/ResultPopup"))
                phase = &phases.result;
            else if (manager && manager->GameState.Value() == Quillfen::EGameState::Battle)
                phase = &phases.battle;
            else if (manager && manager->GameState.Value() == Quillfen::EGameState::Home &&
                     world.GetScene("Game") && !shown("UIRoot/AlwaysOnTop/LoadingUI") &&
                     shown("UIRoot/Menu/GameTutorialMenu/startButton"))
                phase = &phases.home;
            const double cpu = ThreadSeconds();
            const bool running = game.App().RunFrame();
            if (phase) phase->push_back(ThreadSeconds() - cpu);
            if (phase == &phases.battle)
                if (auto* screen = dynamic_cast<engine::SdlRenderBackend*>(&game.App().Platform().Backend()))
                    phases.battleShareDrawn += static_cast<double>(screen->PixelsDrawnLastFrame()) /
                                               (static_cast<double>(width) * height);
            if (!running) {
                phases.finished = game.App().Run() == 0;
                break;
            }
        }
    }
    engine::Device::ForceNetwork(std::nullopt);
    engine::Device::SetUniqueIdentifier("");
    engine::Debug::SetEcho(true);
    return phases;
}

void BM_WindowFrameAgainstTheFloor(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    bench::VirtualDisplay display(SCREEN);
    if (display.Display().empty()) {
        state.SkipWithError(("no window: " + display.WhyNot()).c_str());
        return;
    }
    ::setenv("DISPLAY", display.Display().c_str(), 1);
    for (auto _ : state) {
        std::vector<double> floor = FloorFrames(width, height);
        Phases phases = PlayInTheWindow(width, height);
        // Measured on both sides of the game, so that a neighbour's burst weighs on both.
        std::vector<double> after = FloorFrames(width, height);
        floor.insert(floor.end(), after.begin(), after.end());
        if (floor.empty()) {
            state.SkipWithError("no floor window could be opened");
            return;
        }
        if (!phases.finished || phases.home.empty() || phases.battle.empty() || phases.result.empty()) {
            state.SkipWithError("the play script did not get through home, battle and result");
            return;
        }
        const double floorFrame = Median(floor);
        auto report = [&](const char* name, const std::vector<double>& frames) {
            const double median = Median(frames);
            state.counters[std::string(name) + "_x_floor"] = median / floorFrame;
            state.counters[std::string(name) + "_ms"] = median * 1e3;
            state.counters[std::string(name) + "_mean_ms"] = Mean(frames) * 1e3;
            return median / floorFrame;
        };
        state.counters["floor_ms"] = floorFrame * 1e3;
        report("home", phases.home);
        const double battle = report("battle", phases.battle), result = report("result", phases.result);
        state.counters["battle_and_result_x_floor"] = std::max(battle, result);
        state.counters["battle_frames"] = static_cast<double>(phases.battle.size());
        state.counters["battle_share_drawn"] =
            phases.battleShareDrawn / static_cast<double>(phases.battle.size());
    }
    ::unsetenv("DISPLAY");
}
BENCHMARK(BM_WindowFrameAgainstTheFloor)
    ->Args({540, 1170})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
