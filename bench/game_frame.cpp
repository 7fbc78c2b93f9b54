// A frame of the whole Game scene, headless: the raft, the player standing on
// it, debris drifting past, the HUD and every engine system. Reports the
// frame's cost and its heap allocations in steady state.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/engine_systems.h"
#include "engine/render/screen.h"
#include "game/building/building_templates.h"
#include "game/content/animation_assets.h"
#include "game/core/config/config_loader.h"
#include "game/scenes/game_scene.h"
#include "game/ocean/ocean_layers.h"
#include "game/scenes/scene_layers.h"

namespace {

void BM_GameSceneFrame(benchmark::State& state) {
    eng::Log::SetLevel(eng::LogLevel::Error);
    Tarnwick::ConfigLoadResult config = Tarnwick::LoadGameConfig();
    if (!config.Ok()) {
        state.SkipWithError("the game data does not load");
        return;
    }
    const Tarnwick::AnimationLoadResult animations = Tarnwick::LoadGameAnimations();
    if (!animations.Ok()) {
        state.SkipWithError("the animations do not load");
        return;
    }
    Tarnwick::RegisterBuildingTemplates(config.config->itemsConf,
                                        {Tarnwick::kBuildingLayer, Tarnwick::kFurnitureSurfaceLayer});
    Tarnwick::RegisterScenes(*config.config, nullptr, nullptr, animations.library.get());
    eng::Screen::SetSize(1280, 720);
    eng::World world;
    eng::EngineSystems systems = eng::InstallEngineSystems(world, nullptr);
    world.LoadScene(Tarnwick::kGameSceneName);
    // Past start-up, the first debris spawns and every pool's first use.
    for (int i = 0; i < 600; ++i) world.Tick(1.0 / 60.0);

    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        world.Tick(1.0 / 60.0);
        allocations += scope.Count();
        ++frames;
    }
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
