#pragma once
// Named icons for info messages ("Backpack", "LvlUp", "Saved").
#include <string>
#include <vector>

#include "engine/core/asset_ref.h"

struct SpriteItem {
    std::string name;
    eng::SpriteRef icon;
};

struct SpriteConfig {
    std::vector<SpriteItem> sprites;
};

// These assets are global; the game code also reaches them through its own namespace.
namespace Tarnwick {
using ::SpriteConfig;
using ::SpriteItem;
}  // namespace Tarnwick
