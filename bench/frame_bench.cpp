// Frame cost of a busy scene, the headless render pass, and heap allocations in a steady frame.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"

namespace {

using namespace engine;

// Gives each object per-frame work of both sorts: a transform change in Update and a coroutine
// that never finishes.
class Drifter : public Component {
public:
    float speed = 1;

protected:
    void Start() override { StartCoroutine(CRBlink()); }
    void Update() override {
        Vec3 p = transform().LocalPosition();
        p.x += speed * Time::DeltaTime();
        // Wrapping from 5 back to -5 keeps the objects in a bounded strip however many frames the
        // benchmark runs.
        if (p.x > 5) p.x = -5;
        transform().SetLocalPosition(p);
    }

private:
    Routine CRBlink() {
        for (;;) {
            // At 60 frames a second this wait spans about fifteen frames, so most frames find the
            // coroutine still waiting.
            co_await WaitForSeconds(0.25f);
            co_await NextFrame();
        }
    }
};

// Owns the world and a manual clock, so simulated time moves only when Frame advances it, by a
// sixtieth of a second.
struct BusyScene {
    World world;
    ManualClock clock;
    explicit BusyScene(int objects, bool withRenderers) {
        Time::Reset();
        Time::SetClock(&clock);
        GameObject::Create("Camera").AddComponent<Camera>();
        for (int i = 0; i < objects; ++i) {
            GameObject& go = GameObject::Create("Unit");
            // Object 1234 goes to x = 4 - 5 = -1 and y = 12 * 0.2 = 2.4. Object 1244 starts at the
            // same spot.
            go.transform().SetPosition(
                {static_cast<float>(i % 10) - 5, static_cast<float>(i / 100) * 0.2f, 0});
            go.AddComponent<Drifter>().speed = 0.5f + static_cast<float>(i % 7) * 0.1f;
            if (withRenderers) go.AddComponent<ShapeRenderer>().size = {0.3f, 0.3f};
        }
    }
    // Runs before the clock member is destroyed, so Time is not left pointing at it.
    ~BusyScene() { Time::SetClock(nullptr); }
    void Frame(HeadlessRenderBackend* backend = nullptr) {
        // The clock must move before BeginFrame for the new frame to see the step.
        clock.Advance(1.0 / 60);
        Time::BeginFrame();
        world.RunPosted();
        world.RunStartAndUpdate();
        world.RunLateUpdate();
        if (backend) RenderSystem::Render(*backend);
        world.EndFrame();
    }
};

void BM_FrameOf2000UpdatingObjects(benchmark::State& state) {
    BusyScene scene(2000, false);
    for (int i = 0; i < 10; ++i) scene.Frame();
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_FrameOf2000UpdatingObjects)->Unit(benchmark::kMicrosecond);

void BM_HeadlessRenderPass2000Shapes(benchmark::State& state) {
    BusyScene scene(2000, true);
    HeadlessRenderBackend backend;
    // One whole frame first, so the objects have started; the loop then draws the same unchanged
    // scene and times rendering alone.
    scene.Frame(&backend);
    for (auto _ : state) RenderSystem::Render(backend);
}
BENCHMARK(BM_HeadlessRenderPass2000Shapes)->Unit(benchmark::kMicrosecond);

void BM_AllocationsPerSteadyFrame(benchmark::State& state) {
    BusyScene scene(2000, true);
    HeadlessRenderBackend backend;
    for (int i = 0; i < 30; ++i) scene.Frame(&backend);  // pools, vectors and caches warm up
    long frames = 0;
    // Counted after the warm-up, so set-up allocations stay out of the figure.
    long before = bench::AllocationCount();
    for (auto _ : state) {
        scene.Frame(&backend);
        ++frames;
    }
    long allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    // A single allocation over all the measured frames is enough to report an error, even when the
    // average per frame rounds to nearly nothing.
    if (allocations != 0) state.SkipWithError("a steady frame allocated on the heap");
}
BENCHMARK(BM_AllocationsPerSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
