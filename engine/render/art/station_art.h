#pragma once
// Crafting stations, standing on the floor at y = 0 with their front toward
// +Z. Glowing parts (embers, the furnace mouth) are sub-mesh 1, to be drawn
// with an unlit material.
#include <memory>

#include "engine/render/mesh.h"

namespace eng::art {

std::shared_ptr<Mesh> BuildWorkbench();
std::shared_ptr<Mesh> BuildFurnace();
std::shared_ptr<Mesh> BuildCampfire();
std::shared_ptr<Mesh> BuildCauldron();

}  // namespace eng::art
