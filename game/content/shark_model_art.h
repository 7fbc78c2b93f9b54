#pragma once
// The swimming shark in three parts ("SharkFront", "SharkRear", "SharkTail") that bend against each other:
// the front (head, dorsal and pectoral fins) from z 0 forward, the rear from z 0 back to its joint with the
// tail at -0.75, and the tail from its own origin back. About 3.5 m long, nose toward +Z, back up.
#include <memory>

#include "engine/render/mesh.h"

namespace Tarnwick::art {

inline constexpr float kSharkTailJoint = -0.75f;

std::shared_ptr<eng::Mesh> BuildSharkFront();
std::shared_ptr<eng::Mesh> BuildSharkRear();
std::shared_ptr<eng::Mesh> BuildSharkTail();

}  // namespace Tarnwick::art
