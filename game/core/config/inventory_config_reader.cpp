#include <string>

#include "game/core/config/config_limits.h"
#include "game/core/config/config_readers.h"

namespace Tarnwick {

namespace {
constexpr size_t kStarterPackSize = 3;
}

void ReadInventoryConfig(JsonObjectReader& root, InventoryConfig& out) {
    root.Read("cellsCount", out.cellsCount, ConfigLimits::kCells);
    root.Read("furnaceCount", out.furnaceCount, ConfigLimits::kCells, Presence::Optional);
    root.Read("furnaceTxt", out.furnaceTxt, Presence::Optional);
    root.Read("workBenchCount", out.workBenchCount, ConfigLimits::kCells);
    root.Read("workbenchTxt", out.workbenchTxt);
    root.Read("campfireCount", out.campfireCount, ConfigLimits::kCells, Presence::Optional);
    root.Read("campfireTxt", out.campfireTxt, Presence::Optional);
    root.Read("fishnetCount", out.fishnetCount, ConfigLimits::kCells);
    root.Read("fishnetTxt", out.fishnetTxt);
    root.Read("gardenTxt", out.gardenTxt);
    if (root.Array("itemsStarter")) {
        root.Read("itemsStarter", out.itemsStarter);
        if (out.itemsStarter.size() < kStarterPackSize) {
            root.Report("itemsStarter", std::to_string(out.itemsStarter.size()) +
                                            " names, the starter pack needs " +
                                            std::to_string(kStarterPackSize));
        }
    }
}

}  // namespace Tarnwick
