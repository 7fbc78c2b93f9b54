#include "game/scenes/raft_grower.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/building/building_parent.h"
#include "game/building/building_piece.h"
#include "game/ocean/ocean_layers.h"
#include "game/scenes/starting_raft_builder.h"

namespace Tarnwick {

namespace {

// The grid cell a piece stands on, from its position.
int Cell(float at) {
    return static_cast<int>(std::lround(at / kRaftTileSize));
}

// Whether something other than a piece stands in the cell at `at` (the
// moored boat): a player could not build over it either, and a floor placed
// into the boat would hold it in contacts for ever.
bool Obstructed(eng::PhysicsWorld& physics, const glm::vec3& at, std::vector<eng::Collider*>& found) {
    constexpr float kInset = 0.1f;
    constexpr float kHalfHeight = 0.3f;
    const glm::vec3 half(kRaftTileSize * 0.5f - kInset, kHalfHeight, kRaftTileSize * 0.5f - kInset);
    found.clear();
    physics.OverlapBox(at, half, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), found, eng::LayerBit(kBuildingLayer),
                       eng::QueryTriggerInteraction::Ignore);
    for (const eng::Collider* c : found)
        if (!c->GetGameObject().GetComponentInParent<BuildingPiece>()) return true;
    return false;
}

}  // namespace

int GrowRaft(BuildingParent& parent, const BuildingObj& floor, int pieces) {
    // The cells taken (the starting raft's and earlier calls'), so a second
    // call fills the last ring and goes on outwards.
    std::set<std::pair<int, int>> taken;
    int outer = kRaftTilesPerSide / 2;
    for (int x = -outer; x <= outer; ++x)
        for (int z = -outer; z <= outer; ++z) taken.insert({x, z});
    std::vector<BuildingPiece*> existing;
    parent.GetPieces(existing);
    for (const BuildingPiece* piece : existing) {
        const glm::vec3 at = piece->GetTransform().Position();
        const std::pair<int, int> cell{Cell(at.x), Cell(at.z)};
        taken.insert(cell);
        outer = std::max({outer, std::abs(cell.first), std::abs(cell.second)});
    }
    eng::PhysicsWorld& physics = eng::PhysicsWorld::Of(parent.GetWorld());
    std::vector<eng::Collider*> found;
    int placed = 0;
    for (int ring = std::max(1, outer); placed < pieces; ++ring)
        for (int x = -ring; x <= ring && placed < pieces; ++x)
            for (int z = -ring; z <= ring && placed < pieces; ++z) {
                if (std::abs(x) != ring && std::abs(z) != ring) continue;
                if (taken.count({x, z})) continue;
                const glm::vec3 at(static_cast<float>(x) * kRaftTileSize, kRaftHeight,
                                   static_cast<float>(z) * kRaftTileSize);
                if (Obstructed(physics, at, found)) continue;
                if (!parent.CreatePiece(floor, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), true)) return placed;
                ++placed;
            }
    return placed;
}

}  // namespace Tarnwick
