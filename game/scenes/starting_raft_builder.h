#pragma once
// The raft a new game starts on: 3 x 3 floor pieces floating just above the
// sea, each with its own static box collider, and a sea ladder at the middle
// of each edge.
#include <array>

#include <glm/vec3.hpp>

#include "game/scenes/sea_ladder_builder.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace Tarnwick {

inline constexpr float kRaftTileSize = 2.1f;
inline constexpr int kRaftTilesPerSide = 3;
inline constexpr float kRaftHeight = 0.28f;      // world height of the pieces' origin
inline constexpr float kRaftDeckHeight = 0.38f;  // world height of the walking surface
inline constexpr float kRaftHalfExtent = kRaftTileSize * kRaftTilesPerSide * 0.5f;

struct StartingRaft {
    eng::GameObject* root = nullptr;
    // +X, -X, +Z, -Z edges.
    std::array<SeaLadder, 4> ladders{};
};

StartingRaft BuildStartingRaft(eng::World& world);

// Where the player stands at the start: near the back of the deck, looking
// a little down across it to the sea.
inline constexpr float kRaftSpawnYaw = 25.0f;
inline constexpr float kRaftSpawnPitch = 14.0f;
inline glm::vec3 RaftSpawnPoint() {
    return {-1.5f, kRaftDeckHeight, -2.0f};
}

}  // namespace Tarnwick
