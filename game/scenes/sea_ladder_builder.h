#pragma once
// A ladder hanging from a raft edge into the sea, with the "Ladder" trigger
// the player's movement climbs on: a swimmer takes hold below the surface and
// the climb goes on to above the deck. Someone on the deck or falling past it
// is never caught: only a climb that began in the water goes on out of it.
#include <glm/vec3.hpp>

namespace eng {
class GameObject;
class Transform;
class World;
}  // namespace eng

namespace Tarnwick {

struct SeaLadder {
    eng::GameObject* root = nullptr;
    eng::GameObject* seaTrigger = nullptr;  // tagged "Ladder"
};

// `edge` is the world point of the raft's edge (its height is ignored: the
// ladder's frame sits at sea level), `outward` the horizontal direction away
// from the raft, `deckHeight` the world height of the raft's walking surface.
SeaLadder BuildSeaLadder(eng::World& world, eng::Transform* parent, const glm::vec3& edge,
                         const glm::vec3& outward, float deckHeight);

}  // namespace Tarnwick
