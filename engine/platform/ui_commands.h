#pragma once
// The console command that presses a UI button by its object's name through
// the UI's own pointer routing, and the UI's part of the state dump.
namespace eng {

class Console;
class StateDump;
class World;
class UIEventSystem;

void RegisterUiCommands(Console& console, UIEventSystem& ui);
void RegisterUiState(StateDump& dump, World& world);

}  // namespace eng
