/*
 * Chooses the asset folder; an environment variable set to nothing counts as not set.
 */
#include "engine/core/asset_directory.h"

#include <cstdlib>

namespace eng {

std::filesystem::path AssetDirectory() {
    const char* overridden = std::getenv("TARNWICK_ASSET_DIR");
    if (overridden && *overridden) return overridden;
    return TARNWICK_ASSET_DIR;
}

}  // namespace eng
