#pragma once
// Cell counts and titles of the inventory, station and fishnet screens, and
// the starter pack.
#include <cstdint>
#include <string>
#include <vector>

struct InventoryConfig {
    int32_t cellsCount = 0;  // backpack cells
    int32_t furnaceCount = 0;
    std::string furnaceTxt;
    int32_t workBenchCount = 0;  // recipe cells of the station screen
    std::string workbenchTxt;
    int32_t campfireCount = 0;
    std::string campfireTxt;
    int32_t fishnetCount = 0;  // catch cells of the fishnet screen
    std::string fishnetTxt;
    std::string gardenTxt;
    std::vector<std::string> itemsStarter;  // the first 3 make the starter pack
};

// These assets are global; the game code also reaches them through its own namespace.
namespace Tarnwick {
using ::InventoryConfig;
}  // namespace Tarnwick
