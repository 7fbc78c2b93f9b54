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
// Alongside the raft's -x edge, clear of its ladder and of the spawn.
inline constexpr glm::vec3 kBoatMooring{-4.2f, 0.1f, 1.9f};

BoatController& BuildBoat(eng::World& world);

}  // namespace Tarnwick
