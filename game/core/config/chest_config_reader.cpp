#include "game/core/config/config_readers.h"

namespace Tarnwick {

void ReadChestConfig(JsonObjectReader& root, ChestConfig& out) {
    root.ReadObject("chestSettings", [&out](JsonObjectReader& chest) {
        chest.Read("name", out.chestSettings.name, Presence::Optional);
        chest.Read("description", out.chestSettings.description, Presence::Optional);
        chest.Read("countCells", out.chestSettings.countCells, NumberRule::NonNegative);
    });
    root.Read("timeSupply", out.timeSupply, NumberRule::NonNegative);
    if (root.Array("nameSupplies", Presence::Optional)) root.Read("nameSupplies", out.nameSupplies);
    if (root.Array("countItems", Presence::Optional)) {
        root.Read("countItems", out.countItems, NumberRule::NonNegative);
    }
}

}  // namespace Tarnwick
