#pragma once
// The one contract between the engine's application and a game: the game
// fills a GameModule and the application calls it at fixed points. The
// engine never includes game code; the game reaches the engine only through
// its public modules.
//
//   Configure(context)  once, before the first frame: load data, register
//                       scenes, object templates, console commands and
//                       state-dump providers. Return false with `error` set to
//                       refuse to start (for example on broken game data).
//   Shutdown()          once, after the last frame, before the world is torn down.
#include <functional>
#include <string>

namespace eng {

class World;
class Console;
class StateDump;
class PlayerNotices;
struct Options;

struct GameContext {
    World& world;
    Console& console;
    StateDump& stateDump;
    const Options& options;
    // What the engine has to tell the player (the store's outcome); lives for the whole run.
    PlayerNotices& notices;
};

struct GameModule {
    std::string name;        // window title
    std::string firstScene;  // loaded when --scene is not given
    std::function<bool(GameContext& context, std::string& error)> configure;
    std::function<void()> shutdown;
};

// Runs the game: parses the command line, opens the store, creates the world
// and systems, loads the first scene and runs frames until the player quits,
// the script ends or --frames is reached. Returns the process exit status.
int RunApplication(int argc, char** argv, const GameModule& game);

}  // namespace eng
