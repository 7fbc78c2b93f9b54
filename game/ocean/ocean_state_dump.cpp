/*
 * Collects a snapshot of the sea's debris and the hook as JSON for the state dump. AddOceanState
 * only registers a callback; the world is looked up when that callback runs, so a world that is
 * replaced later is still reported correctly, and with no world the entry is null. OceanState then
 * reads the components of that world without changing them.
 */
#include "game/ocean/ocean_state_dump.h"

#include <vector>

#include "engine/automation/state_dump.h"
#include "engine/core/world.h"
#include "game/ocean/box_item.h"
#include "game/ocean/box_item_controller.h"
#include "game/ocean/hook_controller.h"
#include "game/ocean/pooled_object.h"

namespace Tarnwick {

namespace {

nlohmann::json Vec3(const glm::vec3& v) {
    return nlohmann::json::array({v.x, v.y, v.z});
}

nlohmann::json Floating(const eng::World& world) {
    std::vector<BoxItem*> items;
    world.FindObjectsOfType(items);
    nlohmann::json out = nlohmann::json::array();
    for (const BoxItem* item : items) {
        // Hooked debris is left out here; the hook's own entry reports the caught count.
        if (item->isHooked) continue;
        const eng::GameObject& go = item->GetGameObject();
        const PooledObject* member = go.GetComponent<PooledObject>();
        nlohmann::json yields = nlohmann::json::array();
        // Names and counts are parallel lists, and the shorter one sets the limit: three names
        // with two counts give two entries.
        for (size_t i = 0; i < item->nameItem.size() && i < item->countItems.size(); ++i)
            yields.push_back({{"name", item->nameItem[i]}, {"count", item->countItems[i]}});
        // An object without a PooledObject reports kind -1, the same value as a member whose pool
        // index was never set.
        out.push_back({{"name", go.Name()},
                       {"kind", member ? member->poolIndex : -1},
                       {"position", Vec3(go.GetTransform().Position())},
                       {"items", std::move(yields)}});
    }
    return out;
}

nlohmann::json Hook(const eng::World& world) {
    const HookController* hook = world.FindObjectOfType<HookController>();
    if (!hook) return nullptr;
    const eng::GameObject* fly = hook->hookTr.Get();
    return {{"isThrow", hook->isThrow},
            {"isStartCor", hook->isStartCor},
            {"isFly", hook->isFly},
            {"position", fly ? Vec3(fly->GetTransform().Position()) : nlohmann::json(nullptr)},
            {"caught", hook->CaughtCount()}};
}

}  // namespace

nlohmann::json OceanState(const eng::World& world) {
    nlohmann::json state = {{"floating", Floating(world)}, {"hook", Hook(world)}};
    // Without a spawner both keys are absent rather than null, so a reader must test for them.
    if (const BoxItemController* spawner = world.FindObjectOfType<BoxItemController>()) {
        state["spawnRing"] = spawner->spawnRingRadius;
        state["border"] = spawner->borderHalfSize;
    }
    return state;
}

void AddOceanState(eng::StateDump& dump) {
    dump.Add("ocean", [](nlohmann::json& root) {
        const eng::World* world = eng::World::Current();
        root["ocean"] = world ? OceanState(*world) : nlohmann::json(nullptr);
    });
}

}  // namespace Tarnwick
