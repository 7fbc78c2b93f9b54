#pragma once
// The boat moored beside the starting raft: its body, hull box, motor, the
// seat the player rides on, where getting off puts the player (toward the
// raft while moored) and the seat's interaction that boards it.
#include <glm/vec3.hpp>

namespace eng {
class World;
}

namespace Tarnwick {

class BoatController;

inline constexpr const char* kBoatObjectName = "Boat";
// Alongside the raft's +x edge, clear of the ladder in the middle of it.
inline constexpr glm::vec3 kBoatMooring{4.15f, 0.1f, 2.0f};

BoatController& BuildBoat(eng::World& world);

}  // namespace Tarnwick
