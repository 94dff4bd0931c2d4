// The busiest battle frame: 15 level-10 units against 15 on the real boards, melee walking and
// striking, volleys of projectiles in flight, hit effects, health bars and damage texts; the frame
// time, and heap allocations per frame once the pools are warm.
#include <benchmark/benchmark.h>

#include <deque>
#include <string>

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
#include "game/Core/GameManager.h"
#include "game/Core/Grid/GameBoard.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/Slot.h"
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

// The fight never ends: every unit has far more hit points than the minutes of the benchmark take.
constexpr int ENDLESS_HP = 1'000'000'000;
// The same fight every run, so that two runs' figures compare.
constexpr uint32_t FIGHT_SEED = 20240314;

struct Battle {
    World world;
    ManualClock clock;
    UnitConfigSO units;
    std::deque<UnitData> rows;
    HeadlessRenderBackend backend;

    // Without the widgets and sounds only the units, shots, effects and the engine under them run.
    explicit Battle(bool widgetsAndSound = true) {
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
        if (widgetsAndSound) {
            Quillfen::UnitWidgets::Register();
            // As the game's start-up does: the hit sounds are then found by their keys, as in a battle.
            AudioClips::LoadAssetSounds();
        }
        units.Load();
        units.Init();
        for (const char* id : {"K10", "V10"}) {
            rows.push_back(*units.GetUnitData(id));
            rows.back().hp = ENDLESS_HP;
        }

        GameManager* game = nullptr;
        Grid* boards[2] = {};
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
            if (widgetsAndSound) {
                managers.AddComponent<Oxbrace::SoundManager>();
                managers.AddComponent<GameSound>();
            }
            auto& pools = GameObject::Create("PoolManager").AddComponent<PoolManager>();
            if (widgetsAndSound) pools._attackTextPf = Templates::Load(Quillfen::UnitWidgets::ATTACK_TEXT);
            Quillfen::GameBoard::Boards built = Quillfen::GameBoard::Build();
            boards[0] = built.playerGrid;
            boards[1] = built.enemyGrid;
            game = &GameObject::Create("GameManager").AddComponent<GameManager>();
            game->SetEnabled(false);
            game->playerGrid = built.playerGrid;
            game->enemyGrid = built.enemyGrid;
        }
        Frame();
        // Melee in the front row, ranged behind, on both sides.
        for (Grid* grid : boards)
            for (int cell = 0; cell < Grid::SLOT_COUNT; ++cell) {
                BaseUnit& unit = rows[cell < Grid::MAX_COLUMN_COUNT ? 0 : 1].CreateUnit(grid->IsPlayer());
                grid->Slots()[static_cast<size_t>(cell)]->SetUnit(unit);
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
    void Frame() {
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
    int ProjectilesInFlight() {
        const Template* storm = Templates::Load("Projectiles/Storm");
        if (!storm || !PoolManager::I()->HasPool(storm->path)) return 0;
        return static_cast<int>(PoolManager::I()->GetPool(*storm).ActiveObjects().size());
    }
    // Long enough for the melee to meet and every pool to reach the size the fight needs: warm is
    // QUIET_FRAMES in a row (100 s of fight) without a heap allocation, since a pool grows only when
    // more hits than ever before land at once, which gets rarer the longer the fight goes; the last
    // volleys are counted (the ranged units shoot together, so the number in flight comes in waves).
    void WarmUp() {
        constexpr int QUIET_FRAMES = 6000, MAX_FRAMES = 60000;
        for (int i = 0; i < 3000; ++i) Frame();
        int quiet = 0;
        for (int i = 0; i < MAX_FRAMES && quiet < QUIET_FRAMES; ++i) {
            long before = bench::AllocationCount();
            Frame();
            quiet = bench::AllocationCount() == before ? quiet + 1 : 0;
        }
        int sum = 0;
        for (int i = 0; i < 240; ++i) {
            Frame();
            sum += ProjectilesInFlight();
        }
        meanInFlight = sum / 240.0;
    }
    double meanInFlight = 0;
};

void BM_BattleFrame15v15(benchmark::State& state) {
    Debug::SetEcho(false);
    Battle battle;
    battle.WarmUp();
    for (auto _ : state) battle.Frame();
    state.counters["projectiles_in_flight"] = battle.meanInFlight;
    Debug::SetEcho(true);
}
BENCHMARK(BM_BattleFrame15v15)->Unit(benchmark::kMicrosecond);

void MeasureAllocations(benchmark::State& state, bool widgetsAndSound) {
    Debug::SetEcho(false);
    Battle battle(widgetsAndSound);
    battle.WarmUp();
    long frames = 0;
    long before = bench::AllocationCount();
    for (auto _ : state) {
        battle.Frame();
        ++frames;
    }
    long allocations = bench::AllocationCount() - before;
    double perFrame = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["allocs_per_frame"] = perFrame;
    Debug::SetEcho(true);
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
BENCHMARK(BM_BattleAllocationsPerSteadyFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The units, their shots and hit effects alone.
void BM_BattleAllocationsPerSteadyFrameUnitsOnly(benchmark::State& state) {
    MeasureAllocations(state, false);
}
BENCHMARK(BM_BattleAllocationsPerSteadyFrameUnitsOnly)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
