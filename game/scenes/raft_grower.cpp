#include "game/scenes/raft_grower.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/transform.h"
#include "game/building/building_parent.h"
#include "game/building/building_piece.h"
#include "game/scenes/starting_raft_builder.h"

namespace Tarnwick {

namespace {

// The grid cell a piece stands on, from its position.
int Cell(float at) {
    return static_cast<int>(std::lround(at / kRaftTileSize));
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
    int placed = 0;
    for (int ring = std::max(1, outer); placed < pieces; ++ring)
        for (int x = -ring; x <= ring && placed < pieces; ++x)
            for (int z = -ring; z <= ring && placed < pieces; ++z) {
                if (std::abs(x) != ring && std::abs(z) != ring) continue;
                if (taken.count({x, z})) continue;
                const glm::vec3 at(static_cast<float>(x) * kRaftTileSize, kRaftHeight,
                                   static_cast<float>(z) * kRaftTileSize);
                if (!parent.CreatePiece(floor, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), true)) return placed;
                ++placed;
            }
    return placed;
}

}  // namespace Tarnwick
