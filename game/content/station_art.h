#pragma once
// Crafting stations, standing on the floor at y = 0 with their front toward
// +Z. Glowing parts (embers, the furnace mouth) are sub-mesh 1, to be drawn
// with an unlit material.
#include <memory>

#include "engine/render/mesh.h"

namespace Tarnwick::art {

std::shared_ptr<eng::Mesh> BuildWorkbench();
std::shared_ptr<eng::Mesh> BuildFurnace();
std::shared_ptr<eng::Mesh> BuildCampfire();
std::shared_ptr<eng::Mesh> BuildCauldron();

}  // namespace Tarnwick::art
