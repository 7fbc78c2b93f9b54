/*
 * Loads the animation folder into a library and gathers the problems found as printable text.
 */
#include "game/content/animation_assets.h"

#include "engine/core/asset_directory.h"

namespace Tarnwick {

std::string AnimationLoadResult::Text() const {
    std::string text;
    for (const auto& issue : issues) text += "  animation/" + issue.Text() + "\n";
    return text;
}

AnimationLoadResult LoadGameAnimations() {
    AnimationLoadResult result;
    auto library = std::make_shared<eng::AnimationLibrary>();
    // The library is handed over only when loading succeeds, so Ok() stays false after a failure
    // while issues is still returned.
    if (library->LoadDirectory(eng::AssetDirectory() / "animation", result.issues))
        result.library = std::move(library);
    return result;
}

}  // namespace Tarnwick
