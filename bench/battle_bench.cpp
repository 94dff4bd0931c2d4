// The busiest battle frame: 15 level-10 units against 15 on the real boards, melee walking and
// striking, volleys of projectiles in flight, hit effects, health bars and damage texts; the frame
// time, heap allocations per frame once the pools are warm, and the cost a unit as the armies grow
// past the board. Each figure is refused when its frames did not fight.
#include <benchmark/benchmark.h>

#include <time.h>
#include <algorithm>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/tween/TweenManager.h"
#include "framework/Pool/Pool.h"
#include "framework/Sound/SoundManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/GameBoard.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/PlayerController.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Core/Unit/UnitTemplates.h"
#include "game/Main/Define.h"
#include "game/Main/GameLayers.h"
#include "game/Main/GameSound.h"
#include "game/Main/MainManager.h"
#include "game/Main/PoolManager.h"
#include "game/UI/Unit/UnitWidgets.h"

namespace {

using namespace engine;
using namespace Quillfen;

// The fight never ends: every unit has far more hit points than a round of it takes.
constexpr int ENDLESS_HP = 1'000'000'000;
// The same fight every run, so that two runs' figures compare.
constexpr uint32_t FIGHT_SEED = 20240314;
// World units between one pair of boards and the next, past the width of a board.
constexpr float BOARD_SPACING = 8;
// Frames of one round of the fight: the walk up, then the clash.
constexpr int ROUND_FRAMES = 20 * 60;

// What the measured frames did, so that a figure is refused when the fight stood still.
struct FightWatch {
    double metresWalked = 0;
    long playerHitsTaken = 0, enemyHitsTaken = 0;
    long projectileFrames = 0;  // frames with a shot in flight

    // Why these frames do not measure a fight; empty when they do.
    std::string WhyNot() const {
        if (metresWalked <= 0) return "no unit walked";
        if (playerHitsTaken == 0 || enemyHitsTaken == 0) return "a side was never struck";
        if (projectileFrames == 0) return "no projectile flew";
        return "";
    }
};

struct Battle {
    World world;
    ManualClock clock;
    UnitConfigSO units;
    std::deque<UnitData> rows;
    HeadlessRenderBackend backend;
    std::vector<BaseUnit*> fighters;
    std::vector<Vec2> lastPlaces;
    const Oxbrace::Pool* shots = nullptr;
    FightWatch watch;
    GameManager* game = nullptr;
    int frameOfRound = 0;

    // `unitsASide` units on each side, on as many boards of 15 cells as they need, side by side; without
    // the widgets the units fight with no health bars or damage texts.
    explicit Battle(bool widgets = true, int unitsASide = Grid::SLOT_COUNT) {
        const int boardsASide = (unitsASide + Grid::SLOT_COUNT - 1) / Grid::SLOT_COUNT;
        Time::Reset();
        Time::SetClock(&clock);
        Time::SetTimeScale(Define::BATTLE_TIME_SCALE);
        Random::InitState(FIGHT_SEED);
        PhysicsLayers::Reset();
        Quillfen::GameLayers::Define();
        SortingLayers::Define({"Background", "Default", Define::SortingLayersName::DEAD_UNIT,
                               Define::SortingLayersName::UNIT, "Effect",
                               Define::SortingLayersName::PICKED_UNIT, "UI"});
        Quillfen::UnitTemplates::Register();
        if (widgets) Quillfen::UnitWidgets::Register();
        // As the game's start-up does: the hit sounds are then found by their keys, as in a battle (the
        // game always has its sound managers, so a fight without them is no fight of the game's).
        AudioClips::LoadAssetSounds();
        units.Load();
        units.Init();
        for (const char* id : {"K10", "V10"}) {
            rows.push_back(*units.GetUnitData(id));
            rows.back().hp = ENDLESS_HP;
        }

        BattleManager* battle = nullptr;
        std::vector<Grid*> boards;
        {
            World::BuildScope build(world);
            GameObject::Create("Main Camera").AddComponent<Camera>().orthographicSize = 8;
            auto& managers = GameObject::Create("Managers");
            auto& main = managers.AddComponent<MainManager>();
            main.SetEnabled(false);
            main.unitConfigSO = &units;
            main.playerUnitLM = Quillfen::GameLayers::Mask(Quillfen::GameLayers::PLAYER_UNIT);
            main.enemyUnitLM = Quillfen::GameLayers::Mask(Quillfen::GameLayers::ENEMY_UNIT);
            main.playerProjectileLM = Quillfen::GameLayers::Mask(Quillfen::GameLayers::PLAYER_SHOT);
            main.enemyProjectileLM = Quillfen::GameLayers::Mask(Quillfen::GameLayers::ENEMY_SHOT);
            managers.AddComponent<Oxbrace::SoundManager>();
            managers.AddComponent<GameSound>();
            // Units find their targets through it, as in the game's battles.
            battle = &managers.AddComponent<BattleManager>();
            // A unit asks it whether the player holds it; nobody does here.
            GameObject::Create("PlayerController").AddComponent<PlayerController>().SetEnabled(false);
            GameObject::Create("PoolManager")
                .AddComponent<PoolManager>(widgets ? Templates::Load(Quillfen::UnitWidgets::ATTACK_TEXT)
                                                   : nullptr);
            for (int k = 0; k < boardsASide; ++k) {
                Quillfen::GameBoard::Boards built = Quillfen::GameBoard::Build();
                // Past the first, each pair of boards stands to the right of the one before.
                const float shift = static_cast<float>(k) * BOARD_SPACING;
                for (Grid* grid : {built.playerGrid, built.enemyGrid}) {
                    Transform& t = grid->transform();
                    t.SetPosition(t.Position() + Vec3{shift, 0, 0});
                    boards.push_back(grid);
                }
                if (k == 0) {
                    game = &GameObject::Create("GameManager").AddComponent<GameManager>();
                    game->SetEnabled(false);
                    game->playerGrid = built.playerGrid;
                    game->enemyGrid = built.enemyGrid;
                }
            }
        }
        Frame();
        // Melee in the front row, ranged behind, on both sides.
        for (size_t b = 0; b < boards.size(); ++b)
            for (int cell = 0;
                 cell < std::min(Grid::SLOT_COUNT, unitsASide - static_cast<int>(b / 2) * Grid::SLOT_COUNT);
                 ++cell) {
                Grid* grid = boards[b];
                BaseUnit& unit = rows[cell < Grid::MAX_COLUMN_COUNT ? 0 : 1].CreateUnit(grid->IsPlayer());
                grid->Slots()[static_cast<size_t>(cell)]->SetUnit(unit);
                (grid->IsPlayer() ? battle->PlayerUnits : battle->EnemyUnits).push_back(&unit);
                fighters.push_back(&unit);
                long& taken = grid->IsPlayer() ? watch.playerHitsTaken : watch.enemyHitsTaken;
                unit.Hp.OnValueChanged.Add([&taken](int) { ++taken; });
            }
        game->GameState.SetValue(EGameState::Battle);
    }
    ~Battle() {
        world.DestroyAll();
        TweenManager::Reset();
        Time::SetClock(nullptr);
        Time::Reset();
        PhysicsLayers::Reset();
    }
    int Units() const { return static_cast<int>(fighters.size()); }
    void Frame() {
        // The fight starts again from the cells now and then, as the next battle would: the melee walks
        // up to the enemy again, and the whole of a fight is measured, not only its clash.
        if (game && ++frameOfRound == ROUND_FRAMES) {
            frameOfRound = 0;
            game->GameState.SetValue(EGameState::Home);
            game->GameState.SetValue(EGameState::Battle);
        }
        clock.Advance(1.0 / 60);
        Time::BeginFrame();
        world.RunPosted();
        world.RunStartAndUpdate();
        TweenManager::Update();
        PhysicsSystem::Step();
        world.RunLateUpdate();
        RenderSystem::Render(backend);
        world.EndFrame();
    }
    // A frame, and what it did: how far the units walked, whether a shot was in flight.
    void WatchedFrame() {
        Frame();
        for (size_t i = 0; i < fighters.size(); ++i) {
            const Vec2 now = fighters[i]->transform().Position().XY();
            watch.metresWalked += Vec2::Distance(now, lastPlaces[i]);
            lastPlaces[i] = now;
        }
        if (shots && shots->ActiveCount() > 0) ++watch.projectileFrames;
    }
    // From here on the frames are watched.
    void Watch() {
        watch = {};
        lastPlaces.clear();
        for (BaseUnit* unit : fighters) lastPlaces.push_back(unit->transform().Position().XY());
        const Template* storm = Templates::Load("Projectiles/Storm");
        shots =
            storm && PoolManager::I()->HasPool(storm->path) ? &PoolManager::I()->GetPool(*storm) : nullptr;
    }
    // Long enough for the melee to meet and every pool to reach the size the fight needs: warm is
    // QUIET_FRAMES in a row (100 s of fight) without a heap allocation, since a pool grows only when
    // more hits than ever before land at once, which gets rarer the longer the fight goes.
    void WarmUp() {
        constexpr int QUIET_FRAMES = 6000, MAX_FRAMES = 60000;
        for (int i = 0; i < 3000; ++i) Frame();
        int quiet = 0;
        for (int i = 0; i < MAX_FRAMES && quiet < QUIET_FRAMES; ++i) {
            long before = bench::AllocationCount();
            Frame();
            quiet = bench::AllocationCount() == before ? quiet + 1 : 0;
        }
        Watch();
    }
    // Refuses the figure of frames that did not fight; true when they did.
    bool Check(benchmark::State& state, long frames) const {
        state.counters["metres_walked_a_frame"] = watch.metresWalked / static_cast<double>(frames);
        state.counters["hits_a_frame"] =
            static_cast<double>(watch.playerHitsTaken + watch.enemyHitsTaken) / static_cast<double>(frames);
        state.counters["frames_with_projectiles"] =
            static_cast<double>(watch.projectileFrames) / static_cast<double>(frames);
        const std::string why = watch.WhyNot();
        if (why.empty()) return true;
        state.SkipWithError(("the measured frames are no fight: " + why).c_str());
        return false;
    }
};

void BM_BattleFrame15v15(benchmark::State& state) {
    Debug::SetEcho(false);
    Battle battle;
    battle.WarmUp();
    for (auto _ : state) battle.WatchedFrame();
    battle.Check(state, static_cast<long>(state.iterations()));
    Debug::SetEcho(true);
}
// Whole rounds of the fight, from the walk up to the clash.
BENCHMARK(BM_BattleFrame15v15)->Unit(benchmark::kMicrosecond)->Iterations(10 * ROUND_FRAMES);

void MeasureAllocations(benchmark::State& state, bool widgets) {
    // A counter that missed the C library's own calls would report every frame clean.
    const long seen = bench::AllocationCount();
    void* probe = std::malloc(16);
    benchmark::DoNotOptimize(probe);
    std::free(probe);
    if (bench::AllocationCount() == seen) {
        state.SkipWithError("the allocation counter does not see malloc");
        return;
    }
    Debug::SetEcho(false);
    Battle battle(widgets);
    battle.WarmUp();
    long frames = 0;
    long before = bench::AllocationCount();
    for (auto _ : state) {
        battle.WatchedFrame();
        ++frames;
    }
    long allocations = bench::AllocationCount() - before;
    double perFrame = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["allocs_per_frame"] = perFrame;
    Debug::SetEcho(true);
    if (!battle.Check(state, frames)) return;
    if (allocations != 0) {
        std::string message =
            "a steady battle frame allocated on the heap (" + std::to_string(perFrame) + " a frame)";
        state.SkipWithError(message.c_str());
    }
}

// The whole frame: health bars, damage texts and hit sounds included.
void BM_BattleAllocationsPerSteadyFrame(benchmark::State& state) {
    MeasureAllocations(state, true);
}
BENCHMARK(BM_BattleAllocationsPerSteadyFrame)->Unit(benchmark::kMicrosecond)->Iterations(3 * ROUND_FRAMES);

// The units, their shots, hit effects and sounds, without health bars and damage texts.
void BM_BattleAllocationsPerSteadyFrameUnitsOnly(benchmark::State& state) {
    MeasureAllocations(state, false);
}
BENCHMARK(BM_BattleAllocationsPerSteadyFrameUnitsOnly)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3 * ROUND_FRAMES);

// The processor time this thread has used, in seconds: a neighbour that takes the processor away
// for a while does not count in it.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The processor time of a fight's frame for each unit in it: the fastest of whole rounds of the fight,
// the one a busy machine disturbed least.
double MicrosecondsAUnit(Battle& battle, int rounds) {
    double best = 0;
    for (int r = 0; r < rounds; ++r) {
        const double begin = ThreadSeconds();
        for (int i = 0; i < ROUND_FRAMES; ++i) battle.WatchedFrame();
        const double perUnit = (ThreadSeconds() - begin) * 1e6 / ROUND_FRAMES / battle.Units();
        best = r == 0 ? perUnit : std::min(best, perUnit);
    }
    return best;
}

// Cost a unit as the armies grow past the board: 200 a side (on fourteen boards side by side on each
// side) against 15 a side.
void BM_CostAUnitAt200ASideAgainst15(benchmark::State& state) {
    Debug::SetEcho(false);
    for (auto _ : state) {
        double costs[2] = {};
        const int sides[2] = {Grid::SLOT_COUNT, 200};
        for (int k = 0; k < 2; ++k) {
            Battle battle(true, sides[k]);
            for (int i = 0; i < 2 * ROUND_FRAMES; ++i) battle.Frame();
            battle.Watch();
            costs[k] = MicrosecondsAUnit(battle, 3);
            if (!battle.Check(state, 3 * ROUND_FRAMES)) return;
        }
        state.counters["us_a_unit_15_a_side"] = costs[0];
        state.counters["us_a_unit_200_a_side"] = costs[1];
        state.counters["ratio"] = costs[1] / costs[0];
    }
    Debug::SetEcho(true);
}
BENCHMARK(BM_CostAUnitAt200ASideAgainst15)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
