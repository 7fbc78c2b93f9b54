#pragma once
// Developer console commands for setting up situations in the game: give
// items, drop a bag, teleport, turn the view, set vitals, spawn floating debris, throw
// the hook. Scripts use the same commands.
namespace eng {
class Console;
}

namespace Tarnwick {

void RegisterDevCommands(eng::Console& console);

}  // namespace Tarnwick
