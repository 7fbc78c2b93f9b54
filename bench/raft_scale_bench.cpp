// A frame of the whole Game scene on a big raft, headless: the argument is
// the number of floor pieces placed around the starting raft as a player
// would place them; 200 more floating items drift across it and come back into
// the water when the border takes them, the debris spawner runs, the hook is
// thrown again whenever it is back, and the player walks in circles on the
// deck. Per frame it reports the time of the components and the other
// systems (logic), of physics, of culling and batching, of the UI, the draw
// calls the cameras would issue and the heap allocations.
//
// TARNWICK_BENCH_FRAMES=100000 runs exactly that many frames per size (the
// steady-state allocation check); otherwise pass --benchmark_min_time=2.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/engine_systems.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_system.h"
#include "game/building/building_parent.h"
#include "game/building/building_templates.h"
#include "game/content/animation_assets.h"
#include "game/core/config/config_loader.h"
#include "game/core/config/item.h"
#include "game/ocean/box_item.h"
#include "game/ocean/box_item_controller.h"
#include "game/ocean/debris_templates.h"
#include "game/ocean/hook_controller.h"
#include "game/ocean/object_controller.h"
#include "game/ocean/ocean_layers.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/raft_grower.h"
#include "game/scenes/scene_layers.h"

namespace {

constexpr int kFloatingItems = 200;
// Where returning items are put back, around the raft's middle: a little
// inside the spawn ring, which keeps its distance from the raft's edge.
constexpr float kItemRingInside = 5.0f;
float g_ItemRing = 40.0f;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 1200;

void PutInWater(Tarnwick::BoxItem& item) {
    const float a = eng::Random::Range(0.0f, 360.0f);
    const glm::quat facing = eng::EulerToQuat({0.0f, a, 0.0f});
    // On the ring, heading roughly back across the middle.
    const glm::vec3 at = facing * glm::vec3(0.0f, 0.0f, -g_ItemRing);
    item.GetTransform().SetPositionAndRotation(
        at, eng::EulerToQuat({0.0f, a + eng::Random::Range(-30.0f, 30.0f), 0.0f}));
}

// Items the border took or the hook brought in go back into the water, as
// the spawner's pools would send them again. Each item tells it when it goes
// out (ReturnWatch), so a frame looks only at those, not at all 200 (that was
// a cache miss per item per frame, counted as the game's logic).
class ItemReturner : public eng::Component {
public:
    std::vector<eng::Ref<Tarnwick::BoxItem>> waiting;  // out of the water, not back yet
    int returned = 0;

    void Update() override {
        for (size_t i = 0; i < waiting.size();) {
            Tarnwick::BoxItem* item = waiting[i].Get();
            if (item && !item->GetGameObject().ActiveSelf()) {
                // One the hook brought in stays on the hook, switched off; a
                // pool would take it back under its holder.
                item->GetTransform().SetParent(nullptr, true);
                PutInWater(*item);
                item->GetGameObject().SetActive(true);
                item->Init();
                ++returned;
            }
            waiting[i] = waiting.back();
            waiting.pop_back();
        }
    }
};

class ReturnWatch : public eng::Component {
public:
    eng::Ref<ItemReturner> returner;
    eng::Ref<Tarnwick::BoxItem> item;

    void OnDisable() override {
        if (ItemReturner* r = returner.Get()) r->waiting.push_back(item);
    }
};

// Throws the hook again as soon as it is back.
class HookThrower : public eng::Component {
public:
    eng::Ref<Tarnwick::HookController> hook;
    int throws = 0;

    void Update() override {
        Tarnwick::HookController* h = hook.Get();
        if (h && h->CheckHookStatus() && h->StartHookTrow()) ++throws;
    }
};

struct RaftScene {
    explicit RaftScene(int pieces) {
        if (!config.Ok()) return;
        Tarnwick::RegisterBuildingTemplates(config.config->itemsConf,
                                            {Tarnwick::kBuildingLayer, Tarnwick::kFurnitureSurfaceLayer});
        if (!animations.Ok()) return;
        Tarnwick::RegisterScenes(*config.config, nullptr, nullptr, animations.library.get());
        world.LoadScene(Tarnwick::kGameSceneName);
        auto* buildings = world.FindObjectOfType<Tarnwick::BuildingParent>();
        const Tarnwick::Item* floor = config.config->itemsConf.FindItemByName("Floor");
        if (!buildings || !floor || !floor->buildSet) return;
        if (Tarnwick::GrowRaft(*buildings, *floor->buildSet, pieces) != pieces) return;
        world.Tick(kFrame);  // the sea fits itself to the grown raft
        if (auto* spawner = world.FindObjectOfType<Tarnwick::BoxItemController>())
            g_ItemRing = spawner->spawnRingRadius - kItemRingInside;

        eng::GameObject* helpers = world.CreateObject("BenchHelpers");
        returner = helpers->AddComponent<ItemReturner>();
        returner->waiting.reserve(kFloatingItems);
        const auto kinds = Tarnwick::DebrisKinds();
        for (int i = 0; i < kFloatingItems; ++i) {
            eng::GameObject* go =
                world.Instantiate(kinds[static_cast<size_t>(i) % kinds.size()].templateName);
            auto* item = go ? go->GetComponent<Tarnwick::BoxItem>() : nullptr;
            if (!item) return;
            // Spread over the water from the start, not all on the ring.
            PutInWater(*item);
            item->GetTransform().Translate(eng::kForward * eng::Random::Range(0.0f, 2.0f * g_ItemRing));
            item->Init();
            auto* watch = go->AddComponent<ReturnWatch>();
            watch->returner = returner;
            watch->item = item;
        }
        thrower = helpers->AddComponent<HookThrower>();
        thrower->hook = world.FindObjectOfType<Tarnwick::HookController>();
        ready = true;
    }

    // Forward held; the mouse turns a little every frame, so the walk is a
    // circle of a few metres on the deck.
    void Walk() { systems.input->FeedEvent(eng::InputEvent::KeyDown(eng::KeyFromName("w"))); }
    void Turn() { systems.input->FeedEvent(eng::InputEvent::MouseMove({0.0f, 0.0f}, {1.0f, 0.0f})); }

    Tarnwick::ConfigLoadResult config = Tarnwick::LoadGameConfig();
    Tarnwick::AnimationLoadResult animations = Tarnwick::LoadGameAnimations();
    eng::World world;
    eng::EngineSystems systems = eng::InstallEngineSystems(world, nullptr);
    bool ready = false;
    ItemReturner* returner = nullptr;
    HookThrower* thrower = nullptr;
};

int DrawCalls(const eng::RenderStats& stats) {
    // Headless nothing is issued; each batch is one instanced call, and each
    // drawing camera adds its sky or clear, the sea, the rope and particles.
    return stats.batches + stats.cameras * 3;
}

void BM_RaftFrame(benchmark::State& state) {
    eng::Log::SetLevel(eng::LogLevel::Error);
    eng::Screen::SetSize(1280, 720);
    eng::Random::Seed(14);
    RaftScene scene(static_cast<int>(state.range(0)));
    if (!scene.config.Ok() || !scene.ready) {
        state.SkipWithError("the Game scene does not build");
        return;
    }
    eng::World& world = scene.world;
    scene.Walk();
    for (int i = 0; i < kWarmUpFrames; ++i) {
        scene.Turn();
        world.Tick(kFrame);
    }

    // The steady state starts after every pool member has been out once.
    if (auto* pools = world.FindObjectOfType<Tarnwick::ObjectController>()) pools->WakeEveryMember();
    for (int i = 0; i < kWarmUpFrames; ++i) {
        scene.Turn();
        world.Tick(kFrame);
    }
    world.SetProfiling(true);
    world.ResetProfile();
    using Clock = std::chrono::steady_clock;
    uint64_t allocations = 0;
    int64_t frames = 0;
    double drawCalls = 0.0;
    double uiRebuilds = 0.0;
    double uiRefreshes = 0.0;
    double seconds = 0.0;
    for (auto _ : state) {
        scene.Turn();
        bench::AllocationScope scope;
        const Clock::time_point start = Clock::now();
        world.Tick(kFrame);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        allocations += scope.Count();
        drawCalls += DrawCalls(scene.systems.render->Stats());
        uiRebuilds += scene.systems.ui->Renderer().RebuiltCanvases();
        uiRefreshes += scene.systems.ui->Renderer().RefreshedCanvases();
        ++frames;
    }
    world.SetProfiling(false);

    const double n = static_cast<double>(frames);
    const double physics = world.SystemSeconds(*scene.systems.physics) / n * 1e6;
    const double render = world.SystemSeconds(*scene.systems.render) / n * 1e6;
    const double ui = world.SystemSeconds(*scene.systems.ui) / n * 1e6;
    const double frame = seconds / n * 1e6;
    state.counters["frame_us"] = frame;
    // The rest of the frame: components, routines, input, tweens, audio.
    state.counters["logic_us"] = frame - physics - render - ui;
    state.counters["physics_us"] = physics;
    state.counters["cull_batch_us"] = render;
    state.counters["ui_us"] = ui;
    state.counters["draw_calls"] = drawCalls / n;
    // Per frame: canvases built whole, and redrawn in place.
    state.counters["ui_rebuilds"] = uiRebuilds / n;
    state.counters["ui_refreshes"] = uiRefreshes / n;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
    state.counters["allocs_total"] = static_cast<double>(allocations);
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    state.counters["hook_throws"] = scene.thrower->throws;
    state.counters["items_returned"] = scene.returner->returned;
    state.counters["trigger_pairs"] = static_cast<double>(scene.systems.physics->TriggerPairCount());
    // What the cull saw in the last frame: instances drawn, renderers culled, renderers
    // culled one by one because they move, grid cells.
    const eng::RenderStats& stats = scene.systems.render->Stats();
    state.counters["instances"] = stats.instances;
    state.counters["culled"] = stats.culled;
    state.counters["moving_renderers"] = static_cast<double>(scene.systems.render->Scene().Moving().size());
    state.counters["cells"] = static_cast<double>(scene.systems.render->Scene().Cells().size());
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int pieces : {100, 1000, 2000, 10000}) b->Arg(pieces);
    b->Unit(benchmark::kMicrosecond);
    if (const char* frames = std::getenv("TARNWICK_BENCH_FRAMES")) b->Iterations(std::atoll(frames));
}
BENCHMARK(BM_RaftFrame)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
