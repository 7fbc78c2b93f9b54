#pragma once
// Raft building pieces. A floor tile is 2.1 m square, centred on its origin,
// with its walking surface at y = 0.1; walls stand on a tile edge, span local
// Z and are 2.5 m tall from y = 0.
#include <memory>

#include "engine/render/mesh.h"

namespace Tarnwick::art {

std::shared_ptr<eng::Mesh> BuildFloorPlank();
std::shared_ptr<eng::Mesh> BuildFoundation();
std::shared_ptr<eng::Mesh> BuildPillar();
std::shared_ptr<eng::Mesh> BuildWall();
std::shared_ptr<eng::Mesh> BuildDoorFrame();
std::shared_ptr<eng::Mesh> BuildDoor();  // hinge on the local Y axis, opening toward +Z
std::shared_ptr<eng::Mesh> BuildLadder();

}  // namespace Tarnwick::art
