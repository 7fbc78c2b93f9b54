#pragma once
// The game's clips and state machines, from the asset folder's animation/.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_library.h"

namespace Tarnwick {

struct AnimationLoadResult {
    std::shared_ptr<const eng::AnimationLibrary> library;  // empty when anything is wrong
    std::vector<eng::AnimationAssetIssue> issues;
    bool Ok() const { return library != nullptr; }
    std::string Text() const;  // one issue a line
};

AnimationLoadResult LoadGameAnimations();

}  // namespace Tarnwick
