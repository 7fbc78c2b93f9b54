#pragma once
// The raft's storage chest and the supply chests caught with the hook.
#include <cstdint>
#include <string>
#include <vector>

struct Chest {
    std::string name;
    std::string description;
    int32_t countCells = 0;
};

struct ChestConfig {
    Chest chestSettings;
    float timeSupply = 0.0f;  // seconds a caught supply chest waits to be opened
    std::vector<std::string> nameSupplies;
    std::vector<int32_t> countItems;
};

// These assets are global; the game code also reaches them through its own namespace.
namespace Tarnwick {
using ::Chest;
using ::ChestConfig;
}  // namespace Tarnwick
