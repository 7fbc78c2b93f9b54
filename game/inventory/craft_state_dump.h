#pragma once
// The "craft" field of the state dump: the crafting screen's tab, the items
// it lists, the chosen item with its recipe rows and the craft's progress;
// "station" the station screen with the station it shows, "fishnet" the
// fishnet screen's cells.
#include <nlohmann/json.hpp>

namespace eng {
class StateDump;
}

namespace Tarnwick {

class CraftableBuild;
class FishnetBuild;
class ScreenCraft;

nlohmann::json ScreenCraftJson(const ScreenCraft& screen);
nlohmann::json CraftableBuildJson(const CraftableBuild& station);
nlohmann::json FishnetBuildJson(const FishnetBuild& net);
void RegisterCraftStateDump(eng::StateDump& dump);

}  // namespace Tarnwick
