#pragma once
// The floating debris the sea carries, one object template per resource kind
// (kind k spawns from pool k): the art, a trigger box around it on the debris
// layer, and the items it yields.
#include <cstdint>
#include <span>
#include <string_view>

namespace Tarnwick {

struct DebrisYield {
    std::string_view nameItem;
    int32_t count = 0;  // the most one piece yields; each reuse draws from the last draw
};

struct DebrisKind {
    std::string_view templateName;
    std::string_view meshName;
    std::span<const DebrisYield> yields;
    bool specialChest = false;
    int32_t poolCount = 0;
};

// Kinds 1, 2, ... in order: planks, plastic, leaves, scrap, barrels, supply chests.
std::span<const DebrisKind> DebrisKinds();

// Registers every kind's template; registering again replaces them.
void RegisterDebrisTemplates();

}  // namespace Tarnwick
