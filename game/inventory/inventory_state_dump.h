#pragma once
// The backpack in the state dump: "inventory": {"cells": [{"name", "count"}, ...]}
// in cell order, an empty cell as {"name": null, "count": 0}.
#include <nlohmann/json.hpp>

namespace eng {
class StateDump;
}

namespace Tarnwick {

class InventoryController;

nlohmann::json InventoryCellsJson(const InventoryController& inventory);
// Adds the "inventory" field, read from the scene's inventory (null without one).
void RegisterInventoryStateDump(eng::StateDump& dump);

}  // namespace Tarnwick
