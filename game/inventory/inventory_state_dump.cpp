#include "game/inventory/inventory_state_dump.h"

#include "engine/automation/state_dump.h"
#include "engine/core/world.h"
#include "game/inventory/inventory_controller.h"

namespace Tarnwick {

nlohmann::json InventoryCellsJson(const InventoryController& inventory) {
    nlohmann::json cells = nlohmann::json::array();
    for (const eng::Ref<CellPad>& ref : inventory.CellItems()) {
        const CellPad* cell = ref.Get();
        if (cell && cell->curItem) {
            cells.push_back({{"name", cell->curItem->nameItem}, {"count", cell->CountItems()}});
        } else {
            cells.push_back({{"name", nullptr}, {"count", 0}});
        }
    }
    return cells;
}

void RegisterInventoryStateDump(eng::StateDump& dump) {
    dump.Add("inventory", [](nlohmann::json& root) {
        eng::World* world = eng::World::Current();
        const InventoryController* inventory =
            world ? world->FindObjectOfType<InventoryController>(true) : nullptr;
        root["inventory"] =
            inventory ? nlohmann::json{{"cells", InventoryCellsJson(*inventory)}} : nlohmann::json();
    });
}

}  // namespace Tarnwick
