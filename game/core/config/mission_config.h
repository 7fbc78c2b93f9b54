#pragma once
// Missions; a mission's number is its index, and the game advances numbers 0
// to 4 (floors, hook throws, walls, eating, fishnet catches).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/asset_ref.h"

struct Mission {
    std::string nameMission;
    std::string description;
    eng::SpriteRef icon;
    int32_t countToComplete = 0;
    int32_t expReward = 0;
    int32_t coinReward = 0;  // only shown
};

struct MissionConfig {
    std::vector<Mission> missions;
};

// These assets are global; the game code also reaches them through its own namespace.
namespace Tarnwick {
using ::Mission;
using ::MissionConfig;
}  // namespace Tarnwick
