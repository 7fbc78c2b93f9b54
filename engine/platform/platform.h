#pragma once
// The desktop window and its event pump. Headless runs have no Platform.
#include <memory>
#include <string>

namespace eng {

class ConsoleOverlay;
class InputSystem;
class Window;
struct Options;

class Platform {
public:
    // Null with `error` set when no window can be opened (no display).
    static std::unique_ptr<Platform> CreateWindowed(const std::string& title, const Options& options,
                                                    std::string& error);
    virtual ~Platform() = default;

    virtual Window& GetWindow() = 0;
    // From now on device events go to `input`.
    virtual void ConnectInput(InputSystem& input) = 0;
    // The backquote key opens it; while open it takes the keyboard.
    virtual void ConnectConsole(ConsoleOverlay& console) = 0;
    // Feeds this frame's window and device events; false when the window was closed.
    virtual bool PumpEvents() = 0;
    // After each frame: applies the cursor lock the game asked for.
    virtual void AfterFrame() = 0;
};

}  // namespace eng
