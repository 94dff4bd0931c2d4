// A whole headless battle of the last campaign level, from StartBattle to the result, in the real game
// scenes at 60 frames per second of game time, run as `quillfen --headless` runs it (nobody watches):
// how many times faster than real time it runs and how often its frames allocate; then how many times
// quitting writes the reminder schedule file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Core/PlayerController.h"
#include "game/Core/TutorialManager.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "sdk/notifications/LocalNotifications.h"
#include "tests/e2e/GameRun.h"

namespace {

// The same battles every run, so that two runs' figures compare.
constexpr uint32_t BATTLE_SEED = 7;

using Quillfen::EGameState;

// Before the game is built: the console quiet (nobody reads it) and the generator seeded, so the whole
// run follows from the seed.
struct QuietSeed {
    explicit QuietSeed(uint32_t seed) {
        engine::Debug::SetEcho(false);
        engine::Random::InitState(seed);
    }
};

// The game started once, headless, on a fresh profile in a temporary folder.
struct HeadlessGame {
    QuietSeed seeded{BATTLE_SEED};
    e2e::DataFolder data;
    e2e::GameRun run{data};

    HeadlessGame() {
        run.Platform().Backend().SetRecording(false);  // as `quillfen --headless` runs: nobody watches
        run.RunUntil([&] { return Ready(); }, 60 * 60);
    }
    bool Ready() const {
        return run.GameSceneUp() && Quillfen::GameManager::I() && Quillfen::BattleManager::I() &&
               Quillfen::PlayerController::I();
    }
    void RunFrame() { run.App().RunFrame(); }
    EGameState State() const { return Quillfen::GameManager::I()->GameState.Value(); }
};

HeadlessGame& Game() {
    static HeadlessGame game;
    return game;
}

void BM_WholeBattleOfTheLastLevel(benchmark::State& state) {
    HeadlessGame& game = Game();
    if (!game.Ready()) {
        state.SkipWithError("the game scene did not come up");
        return;
    }
    auto& profile = *Quillfen::UserData::I();
    auto& manager = *Quillfen::GameManager::I();
    auto& battle = *Quillfen::BattleManager::I();
    const Quillfen::LevelConfigSO& levels = *Quillfen::MainManager::I()->levelConfigSO;
    Quillfen::TutorialManager::I()->SetTutorialStep(Quillfen::ETutorialStep::Completed);
    const Quillfen::UnitConfigSO& units = *Quillfen::MainManager::I()->unitConfigSO;
    // About the army the campaign expects of a player at its last level (levels.notes.md).
    auto army = Quillfen::GridData::Create(units, "K5,K5,K6,K5,K4 ,,,, ,V5,V5,V4,");

    long frames = 0;
    long allocations = 0;
    double wallSeconds = 0;
    std::vector<double> rates;  // each battle's times real time
    int wins = 0;
    for (auto _ : state) {
        profile.SetCurLevel(levels.LevelCount() - 1);
        manager.SpawnLevel();
        manager.playerGrid->SpawnUnits(*army);
        long allocationsBefore = bench::AllocationCount();
        auto begin = std::chrono::steady_clock::now();
        battle.StartBattle();
        long battleFrames = 0;
        while (game.State() != EGameState::Win && game.State() != EGameState::Lose &&
               battleFrames < 600 * 60) {
            game.RunFrame();
            ++battleFrames;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        wallSeconds += seconds;
        if (seconds > 0) rates.push_back(static_cast<double>(battleFrames) / 60.0 / seconds);
        allocations += bench::AllocationCount() - allocationsBefore;
        frames += battleFrames;
        wins += battle.IsPlayerWin ? 1 : 0;
        state.PauseTiming();
        for (int i = 0; i < 3 * 60 && game.State() != EGameState::Home; ++i) game.RunFrame();  // the result
        state.ResumeTiming();
    }
    double simulated = static_cast<double>(frames) / 60.0;
    state.counters["battle_frames"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    // The median battle: on a shared machine a neighbour's burst slows a battle or two, not the game.
    std::sort(rates.begin(), rates.end());
    state.counters["times_real_time"] = rates.empty() ? 0 : rates[rates.size() / 2];
    state.counters["times_real_time_overall"] = wallSeconds > 0 ? simulated / wallSeconds : 0;
    state.counters["player_wins"] = wins;
    // What else the machine was doing: the figure of a busy machine is lower.
    double load[1] = {0};
    if (getloadavg(load, 1) == 1) state.counters["load_average"] = load[0];
    // Starting a battle spawns its effects and texts; the first battle also fills the pools.
    state.counters["allocs_per_frame"] =
        frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_WholeBattleOfTheLastLevel)->Unit(benchmark::kMillisecond)->Iterations(20);

// Quitting leaves the game: the month of reminders is scheduled and the schedule file written. Runs
// last, as it ends the game.
void BM_NotificationFileWritesAtQuit(benchmark::State& state) {
    HeadlessGame& game = Game();
    if (!game.Ready()) {
        state.SkipWithError("the game scene did not come up");
        return;
    }
    int writes = 0;
    for (auto _ : state) {
        const int before = sdk::LocalNotifications::ScheduleFileWrites();
        game.run.Quit();
        writes = sdk::LocalNotifications::ScheduleFileWrites() - before;
    }
    state.counters["file_writes"] = writes;
    state.counters["reminders"] = static_cast<double>(sdk::LocalNotifications::Scheduled().size());
}
BENCHMARK(BM_NotificationFileWritesAtQuit)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
