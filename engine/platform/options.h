#pragma once
// The command line of the game executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Options {
    bool headless = false;
    bool help = false;
    int fps = 60;       // headless: frames per simulated second; windowed: target frame rate
    uint64_t seed = 0;  // 0: the engine's default seed
    bool seedGiven = false;
    std::string dataDir;     // empty: the per-user data directory
    std::string scene;       // empty: the game's first scene
    std::string script;      // play script to run
    int64_t frames = -1;     // stop after this many frames (-1: no limit)
    std::string dumpState;   // write the state dump here at exit
    std::string screenshot;  // window mode: PNG of the last frame
    bool fullscreen = false;
    bool gles = false;  // draw on an OpenGL ES 3.0 context, as phones do
    int width = 1280;
    int height = 720;
    int dpi = 0;  // the screen's pixels per inch when given; 0: what the display reports
};

// Parses argv; on a bad command line returns nullopt and sets `error` to a
// message that names the offending argument.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

// The --help text.
std::string UsageText(const std::string& program);

}  // namespace eng
