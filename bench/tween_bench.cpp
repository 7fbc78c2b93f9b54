// Cost of ticking many tweens, and the heap allocations a steady-state tick
// makes (expected: none), with tweens running, restarting and on transforms.
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"
#include "engine/core/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_engine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void ReportAllocations(benchmark::State& state, uint64_t allocations, int64_t ticks) {
    state.counters["tweens"] = static_cast<double>(state.range(0));
    state.counters["allocs_per_tick"] = static_cast<double>(allocations) / static_cast<double>(ticks);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <class TickFn>
void MeasureTicks(benchmark::State& state, TickFn&& tick) {
    for (int i = 0; i < 120; ++i) tick();  // past first growth of every list
    uint64_t allocations = 0;
    int64_t ticks = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        tick();
        allocations += scope.Count();
        ++ticks;
    }
    ReportAllocations(state, allocations, ticks);
}

// Float tweens that run for the whole benchmark.
void BM_TickRunningFloats(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    eng::TweenEngine engine(count);
    std::vector<float> values(count, 0.0f);
    for (size_t i = 0; i < count; ++i)
        engine.Float(&values[i], 1.0f, 1.0f + 0.001f * static_cast<float>(i))
            .SetLoops(0, eng::LoopType::Yoyo)
            .OnUpdate([] {});
    MeasureTicks(state, [&] { engine.Tick(kFrame, kFrame); });
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_TickRunningFloats)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Short tweens that each start their successor from OnComplete, so slots are
// released and reused every tick.
struct Restarter {
    eng::TweenEngine* engine;
    float value = 0.0f;
    float duration = 0.25f;
    void Start() {
        engine->Float(&value, value > 0.5f ? 0.0f : 1.0f, duration).OnComplete([this] { Start(); });
    }
};

void BM_TickRestartingFloats(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    eng::TweenEngine engine(count);
    std::vector<Restarter> restarters(count, Restarter{&engine});
    for (size_t i = 0; i < count; ++i) {
        restarters[i].duration = 0.1f + 0.0005f * static_cast<float>(i);
        restarters[i].Start();
    }
    MeasureTicks(state, [&] { engine.Tick(kFrame, kFrame); });
}
BENCHMARK(BM_TickRestartingFloats)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Local moves and scale shakes on scene objects, the common game case.
void BM_TickTransformTweens(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    eng::World world;
    eng::TweenEngine engine(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        eng::Transform& t = world.CreateObject("piece")->GetTransform();
        if (i % 2 == 0)
            eng::TransformTweens::LocalMove(engine, t, glm::vec3(static_cast<float>(i), 1.0f, 0.0f), 2.0f)
                .SetLoops(0, eng::LoopType::Yoyo);
        else
            eng::TransformTweens::ShakeLocalScale(engine, t, 2.0f, glm::vec3(0.1f)).SetLoops(0);
    }
    MeasureTicks(state, [&] { engine.Tick(kFrame, kFrame); });
}
BENCHMARK(BM_TickTransformTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
