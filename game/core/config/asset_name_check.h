#pragma once
// Names in the configuration that point outside it: icons and object
// templates. The caller says which exist, so the data is checked at start-up
// rather than showing a placeholder (or nothing) in the middle of a game.
#include <functional>
#include <string_view>
#include <vector>

#include "game/core/config/config_issue.h"
#include "game/core/config/game_config.h"

namespace Tarnwick {

struct AssetCatalog {
    std::function<bool(std::string_view)> hasIcon;      // unset: icons are not checked
    std::function<bool(std::string_view)> hasTemplate;  // unset: templates are not checked
};

// Every item, mission and sprite icon and every building piece's templates.
void CheckAssetNames(const GameConfig& config, const AssetCatalog& catalog, std::vector<ConfigIssue>& issues);

}  // namespace Tarnwick
