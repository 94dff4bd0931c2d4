// Frame cost of many running tweens and sequences, and heap allocations in a steady tweening frame.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

// Objects that bob, pulse and turn for ever, the way the offer bubbles and buttons do, plus
// looping sequences with callbacks like the tutorial finger.
struct TweeningScene {
    World world;
    ManualClock clock;
    int callbacks = 0;

    explicit TweeningScene(int objects) {
        Time::Reset();
        Time::SetClock(&clock);
        // The manager is shared by the whole process, so tweens left by an earlier scene would add
        // to the cost measured here.
        TweenManager::Reset();
        for (int i = 0; i < objects; ++i) {
            Transform& t = GameObject::Create("Bubble").transform();
            t.SetLocalPosition({static_cast<float>(i % 10), static_cast<float>(i / 10), 0});
            // Relative, so each bubble bobs from its own height: object 57 starts at y = 5 and
            // moves to 5.3 and back, 5 seconds in all. An absolute target would pull every row to
            // 0.3.
            TransformTweens::DOLocalMoveY(t, 0.3f, 2.5f)
                .SetRelative()
                .SetEase(EEase::Linear)
                .SetLoops(-1, ELoopType::Yoyo);
            TransformTweens::DOScale(t, 1.1f, 1).SetLoops(-1, ELoopType::Yoyo);
            // One object in ten also gets a sequence, so 2000 objects make 200 of them.
            if (i % 10 == 0) {
                // A cycle lasts 0.5 + 0.25 = 0.75 seconds, or 45 frames, and ends with the
                // callback. It captures this, so the scene must stay where it was built.
                Tweens::CreateSequence()
                    .Append(TransformTweens::DOLocalRotateZ(t, 90, 0.5f))
                    .AppendInterval(0.25f)
                    .AppendCallback([this] { ++callbacks; })
                    .SetLoops(-1, ELoopType::Restart);
            }
        }
    }
    ~TweeningScene() {
        // Drops the tweens while the transforms and the counter they use still exist; the members
        // go after this body.
        TweenManager::Reset();
        Time::SetClock(nullptr);
    }
    void Frame() {
        // A fixed step makes the tweens advance equally on fast and slow machines.
        clock.Advance(1.0 / 60);
        world.Step();
    }
};

void BM_FrameOf2000TweeningObjects(benchmark::State& state) {
    TweeningScene scene(2000);
    for (int i = 0; i < 10; ++i) scene.Frame();
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_FrameOf2000TweeningObjects)->Unit(benchmark::kMicrosecond);

void BM_TweenAllocationsPerSteadyFrame(benchmark::State& state) {
    TweeningScene scene(500);
    for (int i = 0; i < 10; ++i) scene.Frame();  // every tween has started and the manager's lists are warm
    long frames = 0;
    long before = bench::AllocationCount();
    for (auto _ : state) {
        scene.Frame();
        ++frames;
    }
    long allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    if (allocations != 0) state.SkipWithError("a steady tweening frame allocated on the heap");
}
BENCHMARK(BM_TweenAllocationsPerSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
