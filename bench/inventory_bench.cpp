// The inventory and the interaction ray under load: adding to a full
// 40-cell backpack (every cell scanned twice, the rest dropped, the messages
// posted), a top-up and take-out round trip, the message pools releasing a
// steady stream, and a frame of the interaction ray turning among 200
// floating pieces and a ring of item bags. Each reports the heap allocations
// of its steady state (expected: none).
#include <benchmark/benchmark.h>

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/core/config/items_config.h"
#include "game/inventory/backpack_view_builder.h"
#include "game/inventory/inventory_controller.h"
#include "game/inventory/inventory_templates.h"
#include "game/inventory/item_pickup.h"
#include "game/inventory/pickup_layer.h"
#include "game/inventory/screen_inventory.h"
#include "game/ocean/box_item.h"
#include "game/ocean/debris_templates.h"
#include "game/ocean/ocean_layers.h"
#include "game/player/raycast_manager.h"
#include "game/ui/msg_controller.h"
#include "game/ui/msg_templates.h"

namespace {

using namespace Tarnwick;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kBackpackCells = 40;
constexpr int kFloating = 200;
constexpr int kBags = 3;
constexpr int kNearEvery = 100;  // one floating piece in this many is within reach

Item MakeItem(const std::string& name, int32_t stack) {
    Item item;
    item.nameItem = name;
    item.icon = {name};
    item.stackSize = stack;
    return item;
}

ItemsConfig MakeItems() {
    ItemsConfig conf;
    ItemCat cat;
    cat.category = ItemCategory::RESOURCES;
    cat.Items.push_back(MakeItem("Plank", 20));
    cat.Items.push_back(MakeItem("Rope", 20));
    conf.itemCategories.push_back(std::move(cat));
    return conf;
}

// The game controller's side of the inventory, with the message pools behind it.
struct GameSide {
    MsgController* messages = nullptr;
    int64_t dropped = 0;
    void DropItem(int32_t count, const std::string&) { dropped += count; }
    void AddMsg(int32_t count, const Item& item) { messages->AddMessage(item, count); }
    void AddInfoMsg(const std::string& text, const std::string&) {
        messages->AddMessageInfo(text, {"ui_backpack"});
    }
};

// Drives the scene-wide parts as the game controller's loop does.
class GameLoop : public eng::Component {
public:
    MsgController* messages = nullptr;
    RaycastManager* ray = nullptr;
    void Update() override {
        if (messages) messages->UpdateMsgs();
        if (ray) ray->UpdRaycast();
    }
};

eng::GameObject* Parent(eng::Canvas& canvas, const char* name) {
    eng::GameObject* go = canvas.GetWorld().CreateObject(name, &canvas.GetTransform());
    go->AddComponent<eng::RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 100.0f});
    return go;
}

struct Backpack {
    ItemsConfig conf = MakeItems();
    eng::World world;
    InventoryController* inventory = nullptr;
    MsgController* messages = nullptr;
    GameSide game;

    Backpack() {
        eng::Screen::SetSize(1920, 1080);
        eng::UISystem::Install(world);
        eng::TweenSystem::Install(world);
        RegisterInventoryTemplates();
        RegisterMsgTemplates();
        eng::Canvas* canvas = world.CreateObject("UI")->AddComponent<eng::Canvas>();
        ScreenInventory& screen = BuildBackpackView(world, canvas->GetTransform());
        screen.Init(kBackpackCells, 0);
        eng::GameObject* host = world.CreateObject("Game");
        messages = host->AddComponent<MsgController>();
        messages->itemMsg = {eng::TemplateRef{kItemMsgTemplate}, eng::TemplateRef{kInfoMsgTemplate}};
        messages->parentMsg = {Parent(*canvas, "ItemMessages"), Parent(*canvas, "InfoMessages")};
        messages->CreateMsg(10);
        host->AddComponent<GameLoop>()->messages = messages;
        inventory = host->AddComponent<InventoryController>();
        inventory->Init(&screen, &conf);
        game.messages = messages;
        inventory->links.dropItem = {&game, &GameSide::DropItem};
        inventory->links.addMsg = {&game, &GameSide::AddMsg};
        inventory->links.addInfoMsg = {&game, &GameSide::AddInfoMsg};
    }
    const Item& Get(const char* name) const { return *conf.FindItemByName(name); }
};

void Report(benchmark::State& state, uint64_t allocations, int64_t runs, const char* per) {
    state.counters[std::string("allocs_per_") + per] =
        static_cast<double>(allocations) / static_cast<double>(runs);
}

// Every cell holds a full stack of planks; each call scans all 40 cells in
// both passes, drops the ropes and posts "Inventory is Full". A frame runs
// between calls so the message pools keep cycling as in play.
void BM_AddItemToFullBackpack(benchmark::State& state) {
    Backpack b;
    b.inventory->AddItem(&b.Get("Plank"), 20 * kBackpackCells, nullptr);
    for (int i = 0; i < 600; ++i) {
        b.inventory->AddItem(&b.Get("Rope"), 5, nullptr);
        b.world.Tick(kFrame);
    }
    uint64_t allocations = 0;
    int64_t calls = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        benchmark::DoNotOptimize(b.inventory->AddItem(&b.Get("Rope"), 5, nullptr));
        allocations += scope.Count();
        ++calls;
        state.PauseTiming();
        b.world.Tick(kFrame);
        state.ResumeTiming();
    }
    Report(state, allocations, calls, "call");
    state.counters["dropped"] = static_cast<double>(b.game.dropped);
}
BENCHMARK(BM_AddItemToFullBackpack)->Unit(benchmark::kMicrosecond);

// The last plank stack has room: top it up and take the same back out.
void BM_TopUpAndTakeOut(benchmark::State& state) {
    Backpack b;
    b.inventory->AddItem(&b.Get("Plank"), 20 * kBackpackCells - 10, nullptr);
    for (int i = 0; i < 600; ++i) {
        b.inventory->AddItem(&b.Get("Plank"), 3, nullptr);
        b.inventory->RemoveItem(&b.Get("Plank"), 3);
        b.world.Tick(kFrame);
    }
    uint64_t allocations = 0;
    int64_t calls = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        b.inventory->AddItem(&b.Get("Plank"), 3, nullptr);
        b.inventory->RemoveItem(&b.Get("Plank"), 3);
        allocations += scope.Count();
        ++calls;
        state.PauseTiming();
        b.world.Tick(kFrame);
        state.ResumeTiming();
    }
    Report(state, allocations, calls, "call");
}
BENCHMARK(BM_TopUpAndTakeOut)->Unit(benchmark::kMicrosecond);

// Frames of the message pools with a new item message every few frames, so
// rows are always filling, rising and coming back.
void BM_MessageFrames(benchmark::State& state) {
    Backpack b;
    int frame = 0;
    auto tick = [&] {
        if (++frame % 9 == 0) b.messages->AddMessage(b.Get(frame % 2 ? "Plank" : "Rope"), frame % 20 + 1);
        b.world.Tick(kFrame);
    };
    for (int i = 0; i < 600; ++i) tick();
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        tick();
        allocations += scope.Count();
        ++frames;
    }
    Report(state, allocations, frames, "frame");
}
BENCHMARK(BM_MessageFrames)->Unit(benchmark::kMicrosecond);

// The player turns on the spot among floating debris and item bags lying at
// arm's length, so both rays keep finding and losing targets and both
// buttons keep growing, following and shrinking.
struct RayScene {
    eng::World world;
    RaycastManager* ray = nullptr;
    eng::Transform* view = nullptr;

    RayScene() {
        eng::Screen::SetSize(1920, 1080);
        world.AddSystem<eng::PhysicsWorld>();
        eng::TweenSystem::Install(world);
        eng::UISystem::Install(world);
        RegisterDebrisTemplates();
        RegisterInventoryTemplates();
        eng::Canvas* canvas = world.CreateObject("HUD")->AddComponent<eng::Canvas>();
        auto button = [&](const char* name) {
            eng::GameObject* go = world.CreateObject(name, &canvas->GetTransform());
            eng::RectTransform* rect = go->AddComponent<eng::RectTransform>();
            rect->Place({0.0f, 0.0f}, {0.5f, 0.5f}, {1700.0f, 400.0f}, {150.0f, 150.0f});
            return rect;
        };
        eng::RectTransform* take = button("btnTake");
        eng::RectTransform* interact = button("btnInteract");

        eng::GameObject* player = world.CreateObject("Player");
        eng::GameObject* head = world.CreateObject("WorldCamera", &player->GetTransform());
        head->SetTag("MainCamera");
        head->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
        eng::Camera* cam = head->AddComponent<eng::Camera>();
        cam->SetNearClipPlane(0.05f);
        view = &head->GetTransform();
        ray = player->AddComponent<RaycastManager>();
        ray->worldCam = cam;
        ray->layerMask = kPickupMask;
        ray->layerInteract = eng::LayerBit(kDebrisLayer) | eng::LayerBit(kBuildingLayer);
        ray->Init(take, interact);
        player->AddComponent<GameLoop>()->ray = ray;

        // Most pieces drift farther out; a few float in a ring within reach.
        const std::span<const DebrisKind> kinds = DebrisKinds();
        for (int i = 0; i < kFloating; ++i) {
            const DebrisKind& kind = kinds[static_cast<size_t>(i) % 5];
            eng::GameObject* go = world.Instantiate(kind.templateName, nullptr);
            const float angle = 360.0f * static_cast<float>(i) / kFloating;
            const float distance = i % kNearEvery == 0 ? 1.0f : eng::Random::Range(4.0f, 40.0f);
            const glm::quat heading = eng::EulerToQuat({0.0f, angle, 0.0f});
            go->GetTransform().SetPositionAndRotation(
                heading * glm::vec3(0.0f, 0.0f, distance) + glm::vec3(0, 1, 0), heading);
            BoxItem* item = go->GetComponent<BoxItem>();
            item->Init();
            if (i % kNearEvery == 0) item->speed = 0.0f;
        }
        for (int i = 0; i < kBags; ++i) {
            const glm::quat heading = eng::EulerToQuat({0.0f, 60.0f + 120.0f * static_cast<float>(i), 0.0f});
            eng::GameObject* bag = world.Instantiate(
                kBagTemplate, heading * glm::vec3(0.0f, 0.0f, 0.9f) + glm::vec3(0.0f, 1.0f, 0.0f), heading);
            bag->GetComponent<eng::Rigidbody>()->SetKinematic(true);
            bag->GetComponent<ItemPickup>()->Init(3, "Plank");
        }
        eng::Physics::SyncTransforms();
    }

    void Tick() {
        view->Rotate({0.0f, 45.0f * static_cast<float>(kFrame), 0.0f}, eng::Space::World);
        world.Tick(kFrame);
    }
};

void BM_InteractionRayFrame(benchmark::State& state) {
    RayScene scene;
    for (int i = 0; i < 60 * 20; ++i) scene.Tick();  // past first growth of every list
    uint64_t allocations = 0;
    int64_t frames = 0, framesWithTarget = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        scene.Tick();
        allocations += scope.Count();
        ++frames;
        framesWithTarget += scene.ray->targetObj.Get() || scene.ray->targetObjInt.Get();
    }
    Report(state, allocations, frames, "frame");
    state.counters["frames_with_target"] =
        static_cast<double>(framesWithTarget) / static_cast<double>(frames);
}
BENCHMARK(BM_InteractionRayFrame)->Unit(benchmark::kMicrosecond)->Iterations(3600);

}  // namespace

BENCHMARK_MAIN();
