#pragma once
// Console commands for a game session: save (as the settings screen's Save
// does), die, restart and continue (as the death screen's buttons do) and
// menu (back to the main menu).
namespace eng {
class Console;
}

namespace Tarnwick {

void RegisterSessionCommands(eng::Console& console);

}  // namespace Tarnwick
