#pragma once
// Developer console commands for setting up situations in the game: give
// items, drop a bag, teleport, turn the view, set vitals, spawn floating debris, throw
// the hook. Scripts use the same commands.
#include <string>

namespace eng {
class Console;
}

namespace Tarnwick {

class GameController;

// The running game's controller, or null with why there is none.
GameController* RunningController(std::string& why);

void RegisterDevCommands(eng::Console& console);
// Building: damage a piece, build mode, crafting (dev_commands_building.cpp).
void RegisterBuildingDevCommands(eng::Console& console);

}  // namespace Tarnwick
