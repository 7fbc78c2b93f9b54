#pragma once
// The ocean's part of the state dump:
//   "ocean": {"floating": [{"name", "kind", "position", "items": [{"name", "count"}]}],
//             "hook": {"isThrow", "isStartCor", "isFly", "position", "caught"}}
// Floating items are the active debris not held by the hook; "hook" is null
// without a hook.
#include <nlohmann/json.hpp>

namespace eng {
class StateDump;
class World;
}  // namespace eng

namespace Tarnwick {

nlohmann::json OceanState(const eng::World& world);
// Adds the provider "ocean", which reads the current world.
void AddOceanState(eng::StateDump& dump);

}  // namespace Tarnwick
