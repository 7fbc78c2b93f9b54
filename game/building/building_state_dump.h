#pragma once
// The "build" field of the state dump: the placed pieces under the building
// parent (name, position, rotation, hit points) and, while there is a
// builder, build mode with its preview; interactive pieces add what they
// do, their station job, catch or door state. The "boat" field: aboard or
// not, where, how fast, the stick and the motor's turn.
#include <nlohmann/json.hpp>

namespace eng {
class StateDump;
}

namespace Tarnwick {

class BuildingParent;
class BoatController;
class PlayerBuilder;

nlohmann::json BuildingPiecesJson(const BuildingParent& parent);
nlohmann::json PlayerBuilderJson(const PlayerBuilder& builder);
nlohmann::json BoatJson(const BoatController& boat);
void RegisterBuildingStateDump(eng::StateDump& dump);

}  // namespace Tarnwick
