// A large raft at work: 50 stations with their jobs running (half of them
// fires with flames and a flickering light), 50 fishnets trying for their
// catch and 50 chests, on 150 floors. Times the world's frame (every
// component's update, physics, tweens) in steady state and reports the heap
// allocations per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/allocation_counter.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/tween_system.h"
#include "game/building/building_parent.h"
#include "game/building/building_piece.h"
#include "game/building/building_templates.h"
#include "game/building/interact_build.h"
#include "game/content/register_content.h"
#include "game/core/config/config_loader.h"
#include "game/inventory/craftable_build.h"
#include "game/inventory/fishnet_build.h"
#include "game/ocean/ocean_layers.h"
#include "game/scenes/scene_layers.h"

namespace {

using namespace Tarnwick;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kEach = 50;
constexpr float kPitch = 2.1f;
const char* const kStations[] = {"Workbench", "Furnace", "Campfire", "Cauldron"};

struct BusyRaft {
    std::shared_ptr<const GameConfig> config;
    eng::World world;
    BuildingParent* parent = nullptr;
    std::vector<CraftableBuild*> stations;
    std::vector<FishnetBuild*> nets;
    int completed = 0;

    void Completed(CraftableBuild&) { ++completed; }
    std::vector<const Item*> Catchable(CraftCategory type, ItemCategory) const {
        std::vector<const Item*> items;
        for (const ItemCat& group : config->itemsConf.itemCategories)
            for (const Item& item : group.Items)
                if (item.tabCraft == type) items.push_back(&item);
        return items;
    }
    const BuildingObj& Record(const char* name) const { return *config->itemsConf.FindItemByName(name)->buildSet; }
    BuildingPiece* Put(const char* name, int slot, float y) {
        const float x = static_cast<float>(slot % 15) * kPitch, z = static_cast<float>(slot / 15) * kPitch;
        return parent->CreatePiece(Record(name), {x, y, z}, {1, 0, 0, 0}, true);
    }

    BusyRaft() {
        RegisterContent();
        config = LoadGameConfig().config;
        RegisterBuildingTemplates(config->itemsConf, {kBuildingLayer, kFurnitureSurfaceLayer});
        world.AddSystem<eng::PhysicsWorld>();
        eng::TweenSystem::Install(world);
        parent = world.CreateObject(BuildingParent::kObjectName)->AddComponent<BuildingParent>();
        parent->interactLinks.setCompleteCraft = {this, &BusyRaft::Completed};
        parent->interactLinks.getFishnetItems = {this, &BusyRaft::Catchable};
        for (int i = 0; i < 3 * kEach; ++i) Put("Floor", i, 0.28f);
        const Item* cooked = config->itemsConf.FindItemByName("Cooked Fish");
        for (int i = 0; i < kEach; ++i) {
            Put("Chest", i, 0.38f);
            BuildingPiece* station = Put(kStations[i % 4], kEach + i, 0.38f);
            stations.push_back(station->GetComponent<InteractBuild>()->build.Get());
            nets.push_back(Put("Fishnet", 2 * kEach + i, 0.28f)->GetComponent<InteractBuild>()->buildFish.Get());
        }
        world.Tick(kFrame);  // every piece's Start
        // Jobs that outlast the run; the nets set up after their second.
        for (CraftableBuild* s : stations) s->SetCraft(1.0e6f, cooked, 1);
        for (int i = 0; i < 90; ++i) world.Tick(kFrame);
    }
};

void BM_BusyRaftFrame(benchmark::State& state) {
    BusyRaft raft;
    // A minute in: the catch lists, the flames' particles and the tween slots at their sizes.
    for (int i = 0; i < 3600; ++i) raft.world.Tick(kFrame);
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        raft.world.Tick(kFrame);
        allocations += scope.Count();
        ++frames;
    }
    int caught = 0, ready = 0;
    for (const FishnetBuild* net : raft.nets) {
        caught += net->Total();
        ready += net->isInit ? 1 : 0;
    }
    int running = 0;
    for (const CraftableBuild* s : raft.stations) running += s->isCraft ? 1 : 0;
    state.counters["stations_running"] = running;
    state.counters["nets_ready"] = ready;
    state.counters["caught"] = caught;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_BusyRaftFrame)->Unit(benchmark::kMicrosecond)->Iterations(3600);

// The interactive pieces' own share: every station's timer and every net's tries for one frame.
void BM_StationAndCatchTimers(benchmark::State& state) {
    BusyRaft raft;
    uint64_t allocations = 0;
    int64_t frames = 0;
    float now = 0.0f;
    for (auto _ : state) {
        bench::AllocationScope scope;
        now += static_cast<float>(kFrame);
        for (CraftableBuild* s : raft.stations) s->Tick(static_cast<float>(kFrame), now);
        for (FishnetBuild* net : raft.nets) net->Tick(static_cast<float>(kFrame));
        allocations += scope.Count();
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_StationAndCatchTimers)->Unit(benchmark::kMicrosecond)->Iterations(36000);

}  // namespace

BENCHMARK_MAIN();
