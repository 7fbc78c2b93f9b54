#pragma once
// What the application needs from the machine: a window with its events and
// presentation. Headless runs have no Platform at all.
#include <memory>
#include <string>

namespace eng {

class World;
class Console;
class StateDump;
struct Options;

class Platform {
public:
    // Null with `error` set when no window can be opened (no display).
    static std::unique_ptr<Platform> CreateWindowed(const std::string& title, const Options& options,
                                                    std::string& error);
    virtual ~Platform() = default;

    virtual void Attach(World& world, Console& console, StateDump& dump) = 0;
    // Feeds this frame's window and device events; false when the window was closed.
    virtual bool PumpEvents() = 0;
    virtual void Present() = 0;
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
    virtual void Detach() = 0;
};

}  // namespace eng
