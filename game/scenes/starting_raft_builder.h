#pragma once
// The raft a new game starts on: a foundation that cannot break, ringed by
// eight ordinary floor pieces under the building parent (so the player builds
// on, breaks and saves them like any other piece), and a sea ladder at the
// middle of each edge. The piece templates must be registered first
// (RegisterBuildingTemplates).
#include <array>

#include <glm/vec3.hpp>

#include "game/scenes/sea_ladder_builder.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace Tarnwick {

class BuildingParent;

inline constexpr const char* kFloorTemplate = "Floor";

inline constexpr float kRaftTileSize = 2.1f;
inline constexpr int kRaftTilesPerSide = 3;
inline constexpr float kRaftHeight = 0.28f;      // world height of the pieces' origin
inline constexpr float kRaftDeckHeight = 0.38f;  // world height of the walking surface
inline constexpr float kRaftHalfExtent = kRaftTileSize * kRaftTilesPerSide * 0.5f;

struct StartingRaft {
    eng::GameObject* root = nullptr;  // the foundation and the ladders
    BuildingParent* buildings = nullptr;
    // +X, -X, +Z, -Z edges.
    std::array<SeaLadder, 4> ladders{};
};

StartingRaft BuildStartingRaft(eng::World& world);

class PlayerBuilder;
// Build mode over those pieces: its masks, reach and the building parent.
PlayerBuilder* BuildPlayerBuilder(eng::World& world, BuildingParent& buildings);

// Where the player stands at the start: near the back of the deck, looking
// a little down across it to the sea.
inline constexpr float kRaftSpawnYaw = 25.0f;
inline constexpr float kRaftSpawnPitch = 14.0f;
inline glm::vec3 RaftSpawnPoint() {
    return {-1.5f, kRaftDeckHeight, -2.0f};
}

}  // namespace Tarnwick
