#pragma once
// The ranged weapons in the state dump ("ranged": ammunition, reload, the
// last hit, live arrows, pool use, surface effects) and their commands
// (fire, sights on|off, reload).
namespace eng {
class Console;
class StateDump;
}  // namespace eng

namespace Tarnwick {

void AddRangedState(eng::StateDump& dump);
void RegisterRangedCommands(eng::Console& console);

}  // namespace Tarnwick
