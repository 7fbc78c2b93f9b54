// Build mode over a raft of 1,000 placed floors: each frame the snap search
// over the pieces near the player, the preview's move when the aimed point
// changes and the obstacle test when a move ends, with the view sweeping
// slowly across the raft's edge so new points keep coming. Also times placing
// one more piece on that raft. Reports the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/allocation_counter.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_system.h"
#include "game/building/building_parent.h"
#include "game/building/building_piece.h"
#include "game/building/building_templates.h"
#include "game/building/player_builder.h"
#include "game/content/register_content.h"
#include "game/core/config/config_loader.h"
#include "game/ocean/ocean_layers.h"
#include "game/scenes/scene_layers.h"
#include "game/scenes/starting_raft_builder.h"

namespace {

using namespace Tarnwick;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kSide = 32;     // 32 x 32 tiles less the last 24: 1,000 pieces
constexpr int kPieces = 1000;
constexpr float kPitch = 2.1f;

struct BuildScene {
    std::shared_ptr<const GameConfig> config;
    eng::World world;
    BuildingParent* parent = nullptr;
    PlayerBuilder* builder = nullptr;
    eng::Transform* view = nullptr;
    const BuildingObj* floor = nullptr;
    float yaw = 0.0f;

    BuildScene() {
        RegisterContent();
        ConfigLoadResult loaded = LoadGameConfig();
        config = loaded.config;
        RegisterBuildingTemplates(config->itemsConf, {kBuildingLayer, kFurnitureSurfaceLayer});
        floor = &*config->itemsConf.FindItemByName("Floor")->buildSet;
        world.AddSystem<eng::PhysicsWorld>();
        eng::TweenSystem::Install(world);
        parent = world.CreateObject(BuildingParent::kObjectName)->AddComponent<BuildingParent>();
        for (int i = 0; i < kPieces; ++i) {
            const float x = static_cast<float>(i % kSide) * kPitch, z = static_cast<float>(i / kSide) * kPitch;
            parent->CreatePiece(*floor, {x, 0.28f, z}, {1, 0, 0, 0}, true);
        }
        // The player at the open corner of the last, unfinished row.
        eng::GameObject* player = world.CreateObject("player");
        player->GetTransform().SetPosition({kPitch * (kPieces % kSide), 0.4f, kPitch * (kPieces / kSide)});
        eng::GameObject* eye = world.CreateObject("camera", &player->GetTransform());
        eye->GetTransform().SetLocalPosition({0.0f, 1.6f, 0.0f});
        eng::Camera* cam = eye->AddComponent<eng::Camera>();
        view = &eye->GetTransform();
        builder = BuildPlayerBuilder(world, *parent);
        builder->Init(cam, player);
        builder->SetBuild(floor);
        world.Tick(kFrame);
    }

    // The view turns a degree a frame, pitched down at the deck around the player.
    void Frame() {
        yaw += 1.0f;
        view->SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
                          glm::angleAxis(glm::radians(35.0f), glm::vec3(1, 0, 0)));
        builder->UpdBuild();
        world.Tick(kFrame);
    }
};

void BM_BuildModeOver1000Pieces(benchmark::State& state) {
    BuildScene scene;
    for (int i = 0; i < 720; ++i) scene.Frame();  // two turns: every list and tween slot at its size
    uint64_t allocations = 0;
    int64_t frames = 0, moves = 0;
    glm::vec3 last = scene.builder->oldPosMove;
    for (auto _ : state) {
        bench::AllocationScope scope;
        scene.yaw += 1.0f;
        scene.view->SetRotation(glm::angleAxis(glm::radians(scene.yaw), glm::vec3(0, 1, 0)) *
                                glm::angleAxis(glm::radians(35.0f), glm::vec3(1, 0, 0)));
        scene.builder->UpdBuild();
        allocations += scope.Count();
        state.PauseTiming();
        scene.world.Tick(kFrame);  // the tweens and the move's end run in the world's frame
        state.ResumeTiming();
        if (scene.builder->oldPosMove != last) {
            ++moves;
            last = scene.builder->oldPosMove;
        }
        ++frames;
    }
    state.counters["pieces"] = kPieces;
    state.counters["moves_per_frame"] = static_cast<double>(moves) / static_cast<double>(frames);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_BuildModeOver1000Pieces)->Unit(benchmark::kMicrosecond)->Iterations(3600);

// A whole frame: the builder's update and the world's tick (physics, tweens,
// the pieces' own components) together.
void BM_BuildModeFrameOver1000Pieces(benchmark::State& state) {
    BuildScene scene;
    for (int i = 0; i < 720; ++i) scene.Frame();
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        scene.Frame();
        allocations += scope.Count();
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_BuildModeFrameOver1000Pieces)->Unit(benchmark::kMicrosecond)->Iterations(3600);

// One more floor beside the raft: the template's objects, collider and components.
void BM_PlaceAPieceOn1000Pieces(benchmark::State& state) {
    BuildScene scene;
    int placed = 0;
    for (auto _ : state) {
        const float z = -kPitch * static_cast<float>(1 + placed++ % 64);
        BuildingPiece* piece = scene.parent->CreatePiece(*scene.floor, {0.0f, 0.28f, z}, {1, 0, 0, 0}, true);
        state.PauseTiming();
        scene.world.Destroy(&piece->GetGameObject());
        scene.world.Tick(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlaceAPieceOn1000Pieces)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace

BENCHMARK_MAIN();
