#pragma once
// The console command that presses a UI button by its object's name through
// the UI's own pointer routing.
namespace eng {

class Console;
class UIEventSystem;

void RegisterUiCommands(Console& console, UIEventSystem& ui);

}  // namespace eng
