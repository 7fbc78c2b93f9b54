#include <string>

#include "game/core/config/config_readers.h"

namespace Tarnwick {

namespace {
constexpr size_t kStarterPackSize = 3;
}

void ReadInventoryConfig(JsonObjectReader& root, InventoryConfig& out) {
    root.Read("cellsCount", out.cellsCount, NumberRule::NonNegative);
    root.Read("furnaceCount", out.furnaceCount, NumberRule::NonNegative, Presence::Optional);
    root.Read("furnaceTxt", out.furnaceTxt, Presence::Optional);
    root.Read("workBenchCount", out.workBenchCount, NumberRule::NonNegative);
    root.Read("workbenchTxt", out.workbenchTxt);
    root.Read("campfireCount", out.campfireCount, NumberRule::NonNegative, Presence::Optional);
    root.Read("campfireTxt", out.campfireTxt, Presence::Optional);
    root.Read("fishnetCount", out.fishnetCount, NumberRule::NonNegative);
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
