#pragma once
// The shark in the state dump ("shark") and its developer command.
namespace eng {
class Console;
class StateDump;
}  // namespace eng

namespace Tarnwick {

void AddSharkState(eng::StateDump& dump);
// shark hunt|patrol|at X Z|damage AMOUNT
void RegisterSharkCommands(eng::Console& console);

}  // namespace Tarnwick
