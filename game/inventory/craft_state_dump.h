#pragma once
// The "craft" field of the state dump: the crafting screen's tab, the items
// it lists, the chosen item with its recipe rows and the craft's progress.
#include <nlohmann/json.hpp>

namespace eng {
class StateDump;
}

namespace Tarnwick {

class ScreenCraft;

nlohmann::json ScreenCraftJson(const ScreenCraft& screen);
void RegisterCraftStateDump(eng::StateDump& dump);

}  // namespace Tarnwick
