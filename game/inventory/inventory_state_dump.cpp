/*
 * Turns the backpack into JSON for the state dump, adding the chest cells and the selection when
 * the controller has a screen. Registration only stores a callback; the world and the controller
 * are looked up anew on each run, so no pointer to a scene object is kept between dumps.
 */
#include "game/inventory/inventory_state_dump.h"

#include "engine/automation/state_dump.h"
#include "engine/core/world.h"
#include "game/inventory/inventory_controller.h"
#include "game/inventory/screen_inventory.h"

namespace Tarnwick {

namespace {

nlohmann::json CellsJson(const std::vector<eng::Ref<CellPad>>& list) {
    // Starting from an explicit array makes an empty list come out as [] instead of null.
    nlohmann::json cells = nlohmann::json::array();
    for (const eng::Ref<CellPad>& ref : list) {
        const CellPad* cell = ref.Get();
        if (cell && cell->curItem) {
            cells.push_back({{"name", cell->curItem->nameItem}, {"count", cell->CountItems()}});
        } else {
            // A dead reference gets an entry as well, so an index in the array is always the index
            // of the cell in the list.
            cells.push_back({{"name", nullptr}, {"count", 0}});
        }
    }
    return cells;
}

// Where the screen stands: the chest storage, what is selected and its detail.
nlohmann::json ScreenJson(const ScreenInventory& screen) {
    const CellPad* selected = screen.curCell.Get();
    // Both outcomes are wrapped in json because the conditional operator needs one common type for
    // a string and a null.
    return {{"chestShown", screen.IsChestShown()},
            {"selected", selected && selected->curItem ? nlohmann::json(selected->curItem->nameItem)
                                                      : nlohmann::json(nullptr)}};
}

}  // namespace

nlohmann::json InventoryCellsJson(const InventoryController& inventory) {
    return CellsJson(inventory.CellItems());
}

void RegisterInventoryStateDump(eng::StateDump& dump) {
    dump.Add("inventory", [](nlohmann::json& root) {
        eng::World* world = eng::World::Current();
        const InventoryController* inventory =
            world ? world->FindObjectOfType<InventoryController>(true) : nullptr;
        if (!inventory) {
            root["inventory"] = nullptr;
            return;
        }
        nlohmann::json out{{"cells", InventoryCellsJson(*inventory)}};
        // Without a screen these two fields are left out altogether, not written as null.
        if (const ScreenInventory* screen = inventory->screenInv.Get()) {
            out["chest"] = CellsJson(screen->cellsChest);
            out["screen"] = ScreenJson(*screen);
        }
        root["inventory"] = std::move(out);
    });
}

}  // namespace Tarnwick
