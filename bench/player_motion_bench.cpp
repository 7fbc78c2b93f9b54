// Per-frame cost of the player's movement and look on the starting raft and
// in the sea, and the heap allocations a steady-state frame makes
// (expected: none).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/allocation_counter.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "game/framework/player.h"
#include "game/player/player_camera.h"
#include "game/player/player_input_pc.h"
#include "game/player/player_movement.h"
#include "game/scenes/player_rig_builder.h"
#include "game/scenes/sea_and_sky_builder.h"
#include "game/scenes/starting_raft_builder.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Scene {
    eng::World world;
    eng::InputSystem& input = world.AddSystem<eng::InputSystem>();
    eng::PhysicsWorld& physics = world.AddSystem<eng::PhysicsWorld>();
    Tarnwick::PlayerRig rig;

    Scene() {
        Tarnwick::BuildSeaAndSky(world);
        Tarnwick::BuildStartingRaft(world);
        rig = Tarnwick::BuildPlayerRig(world, Tarnwick::RaftSpawnPoint());
        rig.input->SetEnabled(false);  // the benchmark writes the channels itself
    }
};

// Forward while turning: a tight circle on the deck, or in the sea a circle
// that also looks up and down, so the swimmer dives and rises.
void Drive(Vornholt::Player& player, int64_t frame) {
    player.MoveInput.Set({0.0f, 1.0f});
    const float vertical = std::sin(static_cast<float>(frame) * 0.05f) * 3.0f;
    player.LookInput.Set({2.0f, vertical});
}

void RunFrames(benchmark::State& state, Scene& scene) {
    for (int i = 0; i < 120; ++i) {
        Drive(*scene.rig.player, i);
        scene.world.Tick(kFrame);
    }
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        Drive(*scene.rig.player, frames);
        scene.world.Tick(kFrame);
        allocations += scope.Count();
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

void BM_WalkingOnTheRaft(benchmark::State& state) {
    Scene scene;
    RunFrames(state, scene);
    state.counters["grounded"] = scene.rig.movement->IsGrounded() ? 1.0 : 0.0;
}
BENCHMARK(BM_WalkingOnTheRaft)->Unit(benchmark::kMicrosecond);

void BM_SwimmingInTheSea(benchmark::State& state) {
    Scene scene;
    scene.rig.movement->SetPosition({20.0f, -2.0f, 0.0f});
    scene.rig.movement->Init();
    RunFrames(state, scene);
    state.counters["in_water"] = scene.rig.movement->isWater ? 1.0 : 0.0;
}
BENCHMARK(BM_SwimmingInTheSea)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
