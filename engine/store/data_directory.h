#pragma once
// Where the game keeps its files on this device.
#include <string>

namespace eng {

// The first that is set (non-empty): `overrideDir` (the --data-dir option), env
// TARNWICK_DATA_DIR, $XDG_DATA_HOME/tarnwick (absolute paths only),
// $HOME/.local/share/tarnwick. The directory is created if missing; a failure
// is logged and the path is still returned, so opening the store there falls
// back to memory and says so.
std::string ResolveDataDirectory(const std::string& overrideDir);

}  // namespace eng
