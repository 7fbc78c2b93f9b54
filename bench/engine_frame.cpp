// Per-frame cost of the engine loop with many updating objects, and the heap
// allocations a steady-state frame makes (expected: none).
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"
#include "engine/core/world.h"

namespace {

struct Spinner : eng::Component {
    float angle = 0.0f;
    void Update() override {
        angle += 90.0f * eng::Time::DeltaTime();
        GetTransform().SetLocalEulerAngles({0.0f, angle, 0.0f});
    }
};

struct Drifter : eng::Component {
    void FixedUpdate() override { GetTransform().Translate({0.0f, 0.0f, 0.01f}); }
};

void BuildWorld(eng::World& world, int objects) {
    eng::GameObject* root = world.CreateObject("root");
    for (int i = 0; i < objects; ++i) {
        eng::GameObject* go = world.CreateObject("item", &root->GetTransform());
        go->AddComponent<Spinner>();
        if (i % 4 == 0) go->AddComponent<Drifter>();
    }
}

void BM_WorldTick(benchmark::State& state) {
    eng::World world;
    BuildWorld(world, static_cast<int>(state.range(0)));
    for (int i = 0; i < 10; ++i) world.Tick(1.0 / 60.0);  // past Start calls and first growth

    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        world.Tick(1.0 / 60.0);
        allocations += scope.Count();
        ++frames;
    }
    state.counters["objects"] = static_cast<double>(state.range(0));
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WorldTick)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A frame that also creates and destroys a few objects, as pools and effects do.
void BM_WorldTickWithChurn(benchmark::State& state) {
    eng::World world;
    BuildWorld(world, 10000);
    for (int i = 0; i < 10; ++i) world.Tick(1.0 / 60.0);
    for (auto _ : state) {
        for (int i = 0; i < 8; ++i) world.Destroy(world.CreateObject("effect"));
        world.Tick(1.0 / 60.0);
    }
}
BENCHMARK(BM_WorldTickWithChurn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
