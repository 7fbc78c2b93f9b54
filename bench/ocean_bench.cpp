// The ocean in play: 200 pieces of debris drifting, bobbing and diving under
// a raft, the spawner recycling them, and the hook thrown again and again,
// catching what it passes. Measures the cost of a frame and the heap
// allocations a steady-state frame makes. The ocean's own code allocates
// nothing per frame; what remains is the physics world's record for a
// collider that comes back into the world (a caught or border-stopped piece
// spawned again), a few frames in a thousand.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/allocation_counter.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_system.h"
#include "game/core/config/res_config.h"
#include "game/ocean/box_item.h"
#include "game/ocean/box_item_controller.h"
#include "game/ocean/hook_controller.h"
#include "game/ocean/object_controller.h"
#include "game/ocean/ocean_builder.h"

namespace {

using namespace Tarnwick;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kKinds = 5;
constexpr int kPerKind = 40;  // 200 pieces in the water

// Stands in for the game controller's loop: spawning every frame, and the
// player throwing the hook whenever it is back, turning a little each time.
struct OceanPlayer : eng::Component {
    BoxItemController* spawner = nullptr;
    HookController* hook = nullptr;
    eng::Transform* view = nullptr;
    float yaw = 0.0f;
    void Update() override {
        spawner->CreatingBoxes();
        if (hook->CheckHookStatus()) {
            yaw += 37.0f;
            view->SetRotation(eng::EulerToQuat({5.0f, yaw, 0.0f}));
            hook->StartHookTrow();
        }
    }
};

void BuildRaft(eng::World& world) {
    eng::GameObject* floor = world.CreateObject("raft");
    floor->GetTransform().SetPosition({0.0f, 0.35f, 0.0f});
    floor->AddComponent<eng::BoxCollider>(glm::vec3(6.3f, 0.2f, 6.3f));
    const glm::vec3 edges[] = {{3.3f, 0, 0}, {-3.3f, 0, 0}, {0, 0, 3.3f}, {0, 0, -3.3f}};
    for (const glm::vec3& e : edges) {
        eng::GameObject* ladder = world.CreateObject("ladder");
        ladder->SetTag(BoxItem::kLadderTag);
        ladder->SetLayer(eng::kIgnoreRaycastLayer);
        ladder->GetTransform().SetPosition(e);
        ladder->AddComponent<eng::BoxCollider>(glm::vec3(6.6f, 1.0f, 6.6f) - glm::abs(e) * 1.9f)
            ->SetTrigger(true);
    }
}

struct OceanScene {
    eng::World world;
    OceanObjects ocean;
    ResConfig conf{kKinds, std::vector<float>(kKinds, 1.5f)};

    OceanScene() {
        world.AddSystem<eng::PhysicsWorld>();
        eng::TweenSystem::Install(world);
        world.AddSystem<eng::AudioSystem>(eng::AudioOptions{.headless = true});
        BuildRaft(world);
        eng::GameObject* cam = world.CreateObject("camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0.0f, 1.7f, 0.0f});
        cam->AddComponent<eng::Camera>();
        ocean = BuildOcean(world);
        for (int k = 1; k <= kKinds; ++k)
            ocean.objController->objectsPool[static_cast<size_t>(k)].poolCount = kPerKind;
        ocean.objController->CreatePools();
        ocean.boxItemController->createRes = 0.5f;
        ocean.boxItemController->Init(conf);
        ocean.hookController->Init();
        // The sea already full: every piece somewhere inside the border, heading anywhere.
        for (int k = 1; k <= kKinds; ++k)
            for (int i = 0; i < kPerKind; ++i)
                if (eng::GameObject* go = ocean.objController->GetObjRes(k))
                    go->GetTransform().SetPositionAndRotation(
                        {eng::Random::Range(-50.0f, 50.0f), 0.0f, eng::Random::Range(-50.0f, 50.0f)},
                        eng::EulerToQuat({0.0f, eng::Random::Range(0.0f, 360.0f), 0.0f}));
        auto* player = cam->AddComponent<OceanPlayer>();
        player->spawner = ocean.boxItemController;
        player->hook = ocean.hookController;
        player->view = &cam->GetTransform();
    }

    int Floating() const {
        int n = 0;
        for (const ObjPull& pool : ocean.objController->objectsPool)
            for (const auto& m : pool.members)
                if (m && m->ActiveInHierarchy())
                    if (const BoxItem* item = m->GetComponent<BoxItem>(); item && !item->isHooked) ++n;
        return n;
    }
};

void BM_OceanFrame(benchmark::State& state) {
    OceanScene scene;
    // Past the first throws, dives, catches and recycled pieces: every list at its working size.
    for (int i = 0; i < 60 * 60; ++i) scene.world.Tick(kFrame);

    uint64_t allocations = 0;
    int64_t frames = 0, framesAllocating = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        scene.world.Tick(kFrame);
        const uint64_t n = scope.Count();
        allocations += n;
        framesAllocating += n > 0;
        ++frames;
    }
    state.counters["floating"] = scene.Floating();
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["frames_allocating"] = static_cast<double>(framesAllocating) / static_cast<double>(frames);
}
BENCHMARK(BM_OceanFrame)->Unit(benchmark::kMicrosecond)->Iterations(3600);

}  // namespace

BENCHMARK_MAIN();
