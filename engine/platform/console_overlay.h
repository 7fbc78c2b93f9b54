#pragma once
// The developer console in the window: the backquote key opens a command
// line over the game; Enter runs the line through the console, Escape or
// backquote closes it. While it is open, keys go to the line, not the game.
#include <string>

#include "engine/core/object.h"

namespace eng {

class Console;
class GameObject;
class Text;
class World;

class ConsoleOverlay {
public:
    ConsoleOverlay(World& world, Console& console);
    ~ConsoleOverlay();
    ConsoleOverlay(const ConsoleOverlay&) = delete;
    ConsoleOverlay& operator=(const ConsoleOverlay&) = delete;

    bool IsOpen() const { return m_Open; }
    void SetOpen(bool open);
    void Toggle() { SetOpen(!m_Open); }

    void TypeText(const std::string& utf8);
    void Backspace();
    void Submit();

private:
    void Build();
    void Refresh();

    World& m_World;
    Console& m_Console;
    Ref<GameObject> m_Root;
    Ref<Text> m_Text;
    std::string m_Line;
    std::string m_LastOutput;  // of the last command, e.g. help
    bool m_Open = false;
};

}  // namespace eng
