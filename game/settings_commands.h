#pragma once
// Console commands and state for the players' settings that scripts play:
// the touch layout and the accessibility switches.
namespace eng {
class Console;
class StateDump;
}  // namespace eng

namespace Tarnwick {

void RegisterSettingsCommands(eng::Console& console);
// "layout" and "accessibility" (see docs/automation.md).
void RegisterSettingsState(eng::StateDump& dump);

}  // namespace Tarnwick
