#pragma once
// Raft building pieces. A floor tile is 2.1 m square, centred on its origin,
// with its walking surface at y = 0.1; walls stand on a tile edge, span local
// Z and are 2.5 m tall from y = 0.
#include <memory>

#include "engine/render/mesh.h"

namespace eng::art {

std::shared_ptr<Mesh> BuildFloorPlank();
std::shared_ptr<Mesh> BuildFoundation();
std::shared_ptr<Mesh> BuildPillar();
std::shared_ptr<Mesh> BuildWall();
std::shared_ptr<Mesh> BuildDoorFrame();
std::shared_ptr<Mesh> BuildDoor();  // hinge on the local Y axis, opening toward +Z
std::shared_ptr<Mesh> BuildLadder();

}  // namespace eng::art
