#pragma once
// Where the game's shipped data lives: $TARNWICK_ASSET_DIR when set (to try
// edited data without rebuilding), else the assets/ folder of the source tree.
#include <filesystem>

namespace eng {

std::filesystem::path AssetDirectory();

}  // namespace eng
