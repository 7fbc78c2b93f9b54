// Cost of a frame of many animated models (each 8 parts, looping idle,
// swings triggered in turn so cross-fades and events run all the time), and
// the heap allocations a steady-state frame makes (expected: none).
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"
#include "engine/animation/animation_hash.h"
#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"

namespace {

// Builds one JSON asset with two clips and a controller, loads it into a library and gives the
// controller to the animator of each model in a world. A timed frame sets a trigger on three
// models and ticks the world, with heap allocations counted around just that. Names tie the asset
// to the scene: its tracks address P0 to P7, and the objects under each model carry the same
// names.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kParts = 8;

std::string Asset() {
    std::string idle, swing;
    for (int p = 0; p < kParts; ++p) {
        const std::string part = "\"P" + std::to_string(p) + "\"";
        // The comma goes before each entry but the first, since JSON allows none after the last.
        idle += std::string(p ? "," : "") + "{\"part\": " + part +
                ", \"property\": \"rotation\", \"interpolation\": \"smooth\", \"keys\": [[0, [0,0,0]], [0.7, [4,2,0]], "
                "[1.4, [0,0,0]]]}";
        swing += std::string(p ? "," : "") + "{\"part\": " + part +
                 ", \"property\": \"position\", \"keys\": [[0, [0,0,0]], [0.2, [0,0.1,0.2]], [0.5, [0,0,0]]]}";
    }
    return R"({"clips": [{"name": "idle", "length": 1.4, "loop": true, "tracks": [)" + idle +
           R"(], "events": [{"time": 0.7, "name": "Step"}]},
      {"name": "swing", "length": 0.5, "tracks": [)" + swing + R"(], "events": [{"time": 0.2, "name": "Hit"}]}],
      "controllers": [{"name": "c", "defaultState": "Idle",
        "parameters": [{"name": "Swing", "type": "trigger"}, {"name": "Swing Speed", "type": "float", "default": 1}],
        "states": [{"name": "Idle", "clip": "idle"}, {"name": "Swing", "clip": "swing", "speedParameter": "Swing Speed"}],
        "transitions": [{"from": "Any", "to": "Swing", "conditions": [{"parameter": "Swing", "mode": "if"}], "duration": 0.05},
                        {"from": "Swing", "to": "Idle", "exitTime": 1, "duration": 0.2}]}]})";
}

void BM_AnimatedModelsFrame(benchmark::State& state) {
    // Declared before the world, so it is destroyed after the animators that were given its
    // controller.
    eng::AnimationLibrary library;
    std::vector<eng::AnimationAssetIssue> issues;
    if (!library.Load({{"bench.json", Asset()}}, issues)) {
        state.SkipWithError(issues[0].Text().c_str());
        return;
    }
    eng::World world;
    std::vector<eng::Animator*> animators;
    int events = 0;
    for (int64_t m = 0; m < state.range(0); ++m) {
        eng::GameObject* model = world.CreateObject("Model");
        eng::Transform* parent = &model->GetTransform();
        // Each part becomes the parent of the next, so P7 sits eight levels below the model.
        for (int p = 0; p < kParts; ++p)
            parent = &world.CreateObject("P" + std::to_string(p), parent)->GetTransform();
        auto* animator = model->AddComponent<eng::Animator>();
        animator->SetController(library.FindController("c"));
        animator->onEvent = [&events](const eng::AnimationEvent&) { ++events; };
        animators.push_back(animator);
    }
    // Must hash the parameter name that Asset() declares; constexpr keeps the hashing out of the
    // timed frames.
    constexpr uint32_t kSwing = eng::AnimationHash("Swing");
    size_t next = 0;
    const auto frame = [&] {
        // The index runs on across frames, so triggers go round the models: with 100 of them the
        // 34th frame reaches models 99, 0 and 1.
        for (int k = 0; k < 3; ++k) animators[next++ % animators.size()]->SetTrigger(kSwing);
        world.Tick(kFrame);
    };
    // Four seconds of warm-up, over two passes of the 1.4-second idle clip, before counting
    // starts.
    for (int i = 0; i < 240; ++i) frame();
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        frame();
        allocations += scope.Count();
        ++frames;
    }
    state.counters["models"] = static_cast<double>(state.range(0));
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_AnimatedModelsFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
