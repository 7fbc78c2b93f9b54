#pragma once
// The "build" field of the state dump: the placed pieces under the building
// parent (name, position, rotation, hit points) and, while there is a
// builder, build mode with its preview.
#include <nlohmann/json.hpp>

namespace eng {
class StateDump;
}

namespace Tarnwick {

class BuildingParent;
class PlayerBuilder;

nlohmann::json BuildingPiecesJson(const BuildingParent& parent);
nlohmann::json PlayerBuilderJson(const PlayerBuilder& builder);
void RegisterBuildingStateDump(eng::StateDump& dump);

}  // namespace Tarnwick
