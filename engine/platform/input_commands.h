#pragma once
// Console commands that play input through the input system's event queue,
// the same path SDL events take: key, mouse, touch and pad.
namespace eng {

class Console;
class InputSystem;

void RegisterInputCommands(Console& console, InputSystem& input);

}  // namespace eng
