#include <string>

#include "game/core/config/config_limits.h"
#include "game/core/config/config_readers.h"

namespace Tarnwick {

void ReadChestConfig(JsonObjectReader& root, ChestConfig& out) {
    root.ReadObject("chestSettings", [&out](JsonObjectReader& chest) {
        chest.Read("name", out.chestSettings.name, Presence::Optional);
        chest.Read("description", out.chestSettings.description, Presence::Optional);
        chest.Read("countCells", out.chestSettings.countCells, ConfigLimits::kCells);
    });
    root.Read("timeSupply", out.timeSupply, NumberRule::NonNegative);
    if (root.Array("nameSupplies", Presence::Optional)) root.Read("nameSupplies", out.nameSupplies);
    if (root.Array("countItems", Presence::Optional)) {
        root.Read("countItems", out.countItems, ConfigLimits::kStack);
    }
    if (out.countItems.size() < out.nameSupplies.size()) {
        root.Report("countItems", std::to_string(out.countItems.size()) + " counts for " +
                                      std::to_string(out.nameSupplies.size()) + " names in nameSupplies");
    }
}

}  // namespace Tarnwick
