#pragma once
// The hands in the state dump ("hands") and their developer commands.
namespace eng {
class Console;
class StateDump;
}  // namespace eng

namespace Tarnwick {

void AddEquipmentState(eng::StateDump& dump);
// equip NAME [now] | use | hammer
void RegisterEquipmentCommands(eng::Console& console);

}  // namespace Tarnwick
