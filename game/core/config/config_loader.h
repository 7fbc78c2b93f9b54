#pragma once
// Loads every configuration asset of the game from one directory, one JSON
// file per asset. All problems of all files are gathered; the configuration
// is handed out only when there are none.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "game/core/config/config_issue.h"
#include "game/core/config/game_config.h"

namespace Tarnwick {

namespace ConfigFiles {
inline constexpr std::string_view items = "items.json";
inline constexpr std::string_view player = "player.json";
inline constexpr std::string_view inventory = "inventory.json";
inline constexpr std::string_view chest = "chest.json";
inline constexpr std::string_view missions = "missions.json";
inline constexpr std::string_view res = "res.json";
inline constexpr std::string_view sprites = "sprites.json";
inline constexpr std::string_view ads = "ads.json";
inline constexpr std::string_view shark = "shark.json";
}  // namespace ConfigFiles

struct ConfigLoadResult {
    // Shared and read-only: item records are referenced by address all game long.
    std::shared_ptr<const GameConfig> config;  // null when there are issues
    std::vector<ConfigIssue> issues;           // in file order, then in field order

    bool Ok() const { return config != nullptr; }
};

// The shipped configuration: <asset dir>/config.
std::filesystem::path DefaultConfigDir();

ConfigLoadResult LoadGameConfig(const std::filesystem::path& dir = DefaultConfigDir());

}  // namespace Tarnwick
