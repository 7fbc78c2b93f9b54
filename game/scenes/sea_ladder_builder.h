#pragma once
// A ladder hanging from a raft edge into the sea, with the two triggers the
// player's movement climbs on: "Ladder" below the surface, where a swimmer
// takes hold, and "LadderPlatform" from just under the surface to above the
// deck, which carries the climber on over the edge.
#include <glm/vec3.hpp>

namespace eng {
class GameObject;
class Transform;
class World;
}  // namespace eng

namespace Tarnwick {

struct SeaLadder {
    eng::GameObject* root = nullptr;
    eng::GameObject* seaTrigger = nullptr;       // tagged "Ladder"
    eng::GameObject* platformTrigger = nullptr;  // tagged "LadderPlatform"
};

// `edge` is the world point of the raft's edge (its height is ignored: the
// ladder's frame sits at sea level), `outward` the horizontal direction away
// from the raft, `deckHeight` the world height of the raft's walking surface.
SeaLadder BuildSeaLadder(eng::World& world, eng::Transform* parent, const glm::vec3& edge,
                         const glm::vec3& outward, float deckHeight);

}  // namespace Tarnwick
